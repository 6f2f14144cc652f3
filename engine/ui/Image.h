#pragma once

#include <cstdint>

#include "engine/content/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace brenvale {

/// Where the shown part of a partly filled image starts. Clockwise starts at twelve o'clock.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Clockwise };

/// A picture stretched over its rectangle or, with no sprite, a plain colour.
class Image : public GraphicOf<Image> {
public:
    /// Canvas units to one world unit of a picture at its natural size.
    static constexpr float kUnitsPerPictureUnit = 100;

    explicit Image(Sprite sprite = {}, Color color = {}) : sprite_(sprite) { setColor(color); }
    explicit Image(Color color) { setColor(color); }

    Sprite sprite() const { return sprite_; }
    Image& setSprite(Sprite sprite);

    /// Keeps the picture's borders at their natural size, times `borderScale`, and stretches the rest.
    Image& setSliced(float borderScale = 1);
    /// Repeats the picture at its natural size, times `tileScale`.
    Image& setTiled(float tileScale = 1);
    /// Shows the picture as large as it fits without distortion, in the rectangle's middle.
    Image& setKeepsAspect(bool keeps = true);

    /// Shows only a share of a stretched picture, from 0 to 1.
    Image& setFilled(FillFrom from, float amount);
    float fillAmount() const { return fillAmount_; }
    Image& setFillAmount(float amount);

    void draw(DrawList& list, Color color) const override;
    Rect paintedArea() const override;

private:
    void drawFilled(DrawList& list, Color color) const;

    Sprite sprite_;
    SpriteFill mode_ = SpriteFill::Stretched;
    float pictureScale_ = 1;
    bool keepsAspect_ = false;
    FillFrom fillFrom_ = FillFrom::Left;
    float fillAmount_ = 1;
};

}  // namespace brenvale
