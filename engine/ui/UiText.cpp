/*
 * Draws and measures a text through its text block, with the rectangle's area as the box to lay it
 * out in.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

namespace brenvale {

UiText::UiText(std::string text, float fontSize, Color color) {
    setText(std::move(text)).setFontSize(fontSize).setColor(color).setTouchTarget(false);
}

void UiText::draw(DrawList& list, Color color) const {
    const Mat4& transform = node().localToWorld();
    // Under uneven scaling the larger axis counts: 1 by 2 gives 2.
    const float pixelsPerUnit = std::max(transform.column(0).length(), transform.column(1).length());
    block().draw(list, rect().area(), transform, pixelsPerUnit, color);
}

Rect UiText::paintedArea() const {
    return block().paintedArea(rect().area());
}

}  // namespace brenvale
