#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace brenvale {

/// A picture that the build did not bake, such as a publisher's. It is transparent for the few frames that
/// another thread takes to decode it.
class PngTexture final : public Texture {
public:
    /// Null for an empty path and, with a warning, for a file that is no PNG or has a side of over 4096
    /// pixels.
    static std::shared_ptr<const PngTexture> load(const std::string& path);

    PngTexture(int width, int height) : Texture(width, height, TextureFilter::Mipmapped) {}

    /// The file proved damaged after its header; a warning has said so.
    bool hasFailed() const { return failed_; }

private:
    class Loader;

    bool failed_ = false;
};

}  // namespace brenvale
