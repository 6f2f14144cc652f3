#pragma once

#include <vector>

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace brenvale::chameleons {

class LibellulaCamaleonte;

/// The dragonfly's wings beat faster, and its hum grows, the faster it flies; hidden, it is silent.
class DragonflyLook : public Component {
public:
    /// The dragonfly that it watches.
    Ref<LibellulaCamaleonte> libellula;
    /// The four wings' beats.
    std::vector<Ref<Pendolo>> wings;
    /// The hum, going round at volume 0 until this sets it.
    Ref<AudioPlayer> hum;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Vec3 last_;
    float pace_ = 0;
};

}  // namespace brenvale::chameleons
