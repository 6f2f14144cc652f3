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
constexpr float kPause = 0.6F;

}  // namespace

void tree(Node& root) {
    ControllerTris& match = *root.add<ControllerTris>();
    match.tempoAttesa = kPause;
    match.suonoSegno = sound::mark;
    match.suonoRigaBianca = sound::line;

    camera2D(root, kField, Palette::kPlum);
    scenery(root, match);
    root.add<TurnMarkerPlace>();
    board(root, match);
    marks(root, match);
}

}  // namespace brenvale::tic_tac_toe
