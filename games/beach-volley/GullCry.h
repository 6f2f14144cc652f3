#pragma once

#include <array>

#include "app/content/kit/ScoreWatch.h"
#include "engine/content/AudioClip.h"

namespace brenvale::beach_volley {

/// The gulls cry out whenever a side wins a point.
class GullCry : public Component {
public:
    /// The rules, whose points it listens for, and the cry.
    Ref<ControllerLivello> match;
    AudioClip cry;

    void onFrame() override;

private:
    std::array<ScoreWatch, 2> scores_;
};

}  // namespace brenvale::beach_volley
