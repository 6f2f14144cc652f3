/*
 * Builds images that let touches through: the other builders here go through `decoration`, which
 * adds the Image to the given rect and switches off its touch target.
 */
#include "app/content/widgets/picture.h"

#include "app/content/Palette.h"

namespace brenvale::widgets {

Image& decoration(UiRect& rect, Sprite sprite, Color color) {
    return rect.add<Image>(sprite, color)->setTouchTarget(false);
}

Image& picture(UiRect& parent, Sprite sprite, Vec2 anchor, Vec2 offset, float scale) {
    // Both sides take the same factor, so the picture keeps its proportions at any scale.
    const Vec2 size = sprite.size() * (Image::kUnitsPerPictureUnit * scale);
    return decoration(parent.child("Picture").pin(anchor, offset, size), sprite);
}

void ruleAbove(UiRect& parent) {
    decoration(parent.child("Rule").alongTop(kOutline), {}, Palette::kInk);
}

void ruleBelow(UiRect& parent) {
    decoration(parent.child("Rule").alongBottom(kOutline), {}, Palette::kInk);
}

}  // namespace brenvale::widgets
