#pragma once

#include "app/content/Palette.h"
#include "app/services/StringaTradotta.h"
#include "engine/content/Sprite.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
class Bottone;
}

namespace brenvale::widgets {

/// Makes a button of `rect`, which needs a touch target on it or below it: it clicks, and shrinks while
/// pressed. A tap that ends while the menu's input is off is dropped, so that two fingers on two buttons
/// cannot start two things.
Bottone& tappable(UiRect& rect, Action onTap);

/// A rounded slab with a caption, and an icon at its left if one is given. About 170 units high looks right.
/// It greys out while inactive.
Bottone& chunkyButton(UiRect& rect, StringaTradotta caption, Color color, Action onTap, Sprite icon = {});

/// A cream disc with an icon, as a new child of `parent`.
Bottone& roundButton(UiRect& parent, std::string name, Vec2 anchor, Vec2 offset, Sprite icon, Action onTap);

}  // namespace brenvale::widgets
