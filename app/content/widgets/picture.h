#pragma once

#include "engine/ui/Image.h"

namespace brenvale::widgets {

/// The width of every ink outline of the interface, in canvas units.
inline constexpr float kOutline = 10;

/// An image that touches pass through.
Image& decoration(UiRect& rect, Sprite sprite, Color color = {});
/// The same as a new child, at the picture's natural size times `scale`.
Image& picture(UiRect& parent, Sprite sprite, Vec2 anchor, Vec2 offset, float scale = 1);
/// An ink line along the parent's top or bottom edge.
void ruleAbove(UiRect& parent);
void ruleBelow(UiRect& parent);

}  // namespace brenvale::widgets
