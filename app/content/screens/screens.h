#pragma once

#include <span>

#include "app/shell/Gioco.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
class Controller;
class ControllerMenu;
}  // namespace brenvale

/// The parts of the main scene, one to a file. Each builds itself in the rectangle it is given, and fills in
/// the fields of the controller that concern it.
namespace brenvale::screens {

/// The sheet shown at start-up and between the menu and a match.
Node& loadingCover(UiRect& canvas);

// The menu.

void gameList(UiRect& canvas, Controller& controller, std::span<const Gioco> games);
void gameCard(UiRect& rect, Controller& controller, const Gioco& game);
/// What follows the last card. Returns its height.
float listFooter(UiRect& footer, UiRect& view, Controller& controller);
void winBand(UiRect& band, Controller& controller);
void gamePanel(UiRect& canvas, Controller& controller);
/// Needs the game panel.
void difficultyPanel(UiRect& canvas, Controller& controller);
void optionsPanel(UiRect& canvas, ControllerMenu& menu);
void suggestionPanel(UiRect& canvas, ControllerMenu& menu);

// A match.

void matchDisplay(UiRect& canvas, Controller& controller);
void turnMarkers(UiRect& canvas, Controller& controller);
void victoryBanners(UiRect& canvas, Controller& controller);
void countdown(UiRect& canvas, Controller& controller);

}  // namespace brenvale::screens
