#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace brenvale {

class Texture;

/// A texture made at run time, such as a video frame, stretched over its rectangle. With none it is a
/// plain colour.
class RawImage : public GraphicOf<RawImage> {
public:
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    RawImage& setTexture(std::shared_ptr<const Texture> texture);
    /// Shows the texture as large as it fits without distortion, in the rectangle's middle.
    RawImage& setKeepsAspect(bool keeps = true);

    void draw(DrawList& list, Color color) const override;
    Rect paintedArea() const override;

private:
    std::shared_ptr<const Texture> texture_;
    bool keepsAspect_ = false;
};

}  // namespace brenvale
