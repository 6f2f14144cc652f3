#include "engine/audio/ClipRequest.h"

#include "engine/scene/Resources.h"

namespace brenvale {

// A clip's samples are mapped when it plays and paged in as they are needed, so there is nothing to read
// here.
ClipRequest::ClipRequest(std::string_view path) : askedInFrame_(Time::frame()) {
    if (const auto* clip = resources().find<AudioClip>(path)) clip_ = *clip;
}

bool ClipRequest::done() const {
    return Time::frame() > askedInFrame_;
}

}  // namespace brenvale
