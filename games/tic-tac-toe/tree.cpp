#include "app/content/Palette.h"
#include "app/content/kit/TurnMarkerPlace.h"
#include "app/content/kit/stage.h"
#include "games/tic-tac-toe/Content.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/entry.h"
#include "games/tic-tac-toe/layout.h"
#include "games/tic-tac-toe/parts.h"

namespace brenvale::tic_tac_toe {
namespace {

/// Seconds before each turn opens. At 0.4 or more, the grid has stopped turning before the first move after
/// a clearing.
constexpr float kPause = 1.2F;
/// The share of its turns in which the computer wins or blocks when it can, at each level, drawn afresh each
/// turn between these two. A weaker computer loses sooner, since its other turns go to a random cell.
constexpr Vec2 kEasy{0.7F, 0.85F};
constexpr Vec2 kMedium{0.85F, 0.95F};
constexpr Vec2 kHard{1, 1};

/// Below the board and clear of the player, in canvas units from the middle of the screen.
constexpr Vec2 kTurnMarker{-150, -680};

}  // namespace

void tree(Node& root) {
    ControllerTris& match = *root.add<ControllerTris>();
    match.tempoAttesa = kPause;
    match.intervalloDifficoltaEasy = kEasy;
    match.intervalloDifficoltaMedium = kMedium;
    match.intervalloDifficoltaHard = kHard;
    match.suonoSegno = sound::mark;
    match.suonoRigaBianca = sound::line;

    camera2D(root, kField, Palette::kPlum);
    scenery(root, match);
    root.add<TurnMarkerPlace>(kTurnMarker);
    board(root, match);
    marks(root, match);
}

}  // namespace brenvale::tic_tac_toe
