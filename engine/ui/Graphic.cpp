/*
 * Chains the setters and, on attach, clears empty references from the rectangle's list before
 * adding this graphic to it.
 */
#include "engine/ui/Graphic.h"

namespace brenvale {

Graphic& Graphic::setColor(Color color) {
    color_ = color;
    return *this;
}

Graphic& Graphic::setTouchTarget(bool target) {
    touchTarget_ = target;
    return *this;
}

void Graphic::onAttach() {
    rect_ = node().require<UiRect>();
    std::erase(rect_->graphics_, Ref<Graphic>());
    rect_->graphics_.emplace_back(this);
}

}  // namespace brenvale
