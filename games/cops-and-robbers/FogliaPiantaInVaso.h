#pragma once

#include <vector>

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "engine/content/AudioClip.h"

namespace brenvale::cops_and_robbers {

/// A leaf of a potted plant, which swings once and rustles when something brushes it.
class FogliaPiantaInVaso : public Component {
public:
    /// The swing, and the rustles to draw from.
    Ref<Pendolo> pendolo;
    std::vector<AudioClip> suoniFruscio;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::cops_and_robbers
