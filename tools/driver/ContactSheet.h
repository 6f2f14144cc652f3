#pragma once

#include <optional>
#include <vector>

#include "tools/driver/AppRun.h"

namespace brenvale {

/// Eight frames of one match in two rows: the countdown, six spread over the play, and the end.
class ContactSheet {
public:
    explicit ContactSheet(AppRun& run) : run_(run) {}

    /// Call it after every frame.
    void watch();
    /// Takes the last frame and lays all out.
    Picture finish();

private:
    AppRun& run_;
    std::optional<Picture> countdown_;
    std::vector<Picture> play_;
    double matchSeconds_ = 0;
    double playSeconds_ = 0;
    double interval_ = 1.3;  // Not a round number, so as not to fall in step with a game's own timers.
};

/// Pictures of one size side by side, on white.
Picture tiled(const std::vector<Picture>& pictures, int columns);

}  // namespace brenvale
