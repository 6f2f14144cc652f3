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

    void draw(DrawList& list, Color color) const override;

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace brenvale
