#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/AudioClip.h"

namespace brenvale {

/// A load of the clip that `Resources` holds under a path. Poll `done` once a frame.
class ClipRequest {
public:
    explicit ClipRequest(std::string_view path);

    /// True from the frame after the request.
    bool done() const;
    /// Empty until done, and when the path holds no clip.
    AudioClip clip() const { return done() ? clip_ : AudioClip(); }

private:
    AudioClip clip_;
    std::uint64_t askedInFrame_;
};

}  // namespace brenvale
