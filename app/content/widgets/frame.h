#pragma once

#include "app/content/Palette.h"
#include "app/services/StringaTradotta.h"
#include "engine/ui/Image.h"

namespace brenvale::widgets {

/// A rounded, outlined sheet with a shadow, which stops touches.
Image& panelFrame(UiRect& rect, Color color = Palette::kCream);

/// Makes `screen` a dimmed backdrop that fades in and out with its Transizione. Call it before adding a
/// MenuInterfaccia, which looks for that.
void dimmedBackdrop(UiRect& screen);

/// A sheet in the middle of `screen` that pops in whenever it is shown, with a title plate and, given an
/// action, a close button. Returns the room for its content, which is 120 units narrower and 200 lower than
/// `size`.
UiRect& window(UiRect& screen, Vec2 size, StringaTradotta title, Action onClose);

/// A hidden one-line notice near the foot of `screen`. Once shown, it takes itself away.
Node& toast(UiRect& screen, std::string name, StringaTradotta text);

}  // namespace brenvale::widgets
