#pragma once

#include "engine/ui/UiRect.h"

namespace brenvale {
class ValutaApp;
}

/// The screens that need a publisher's settings, one to a file.
namespace brenvale::screens {

inline constexpr float kNextGameCardHeight = 440;

/// `view` is the window through which the list is seen.
void nextGameCard(UiRect& rect, UiRect& view);
void ratingWindow(UiRect& canvas, ValutaApp& rating);

// Trees, each with a canvas of its own.

void promotionPopUp(Node& root);
void moreGamesPanel(Node& root);
void adScreen(Node& root);
void shareSheet(Node& root);

}  // namespace brenvale::screens
