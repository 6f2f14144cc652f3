/*
 * Puts the match together under one root: the controller comes first, because the ball and both
 * beetles are given a reference to it, and the finish lines and finished pieces are then handed
 * back to its fields.
 */
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "games/dung-beetles/Content.h"
#include "games/dung-beetles/ControllerStercorari.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/Stercorario.h"
#include "games/dung-beetles/entry.h"
#include "games/dung-beetles/layout.h"
#include "games/dung-beetles/parts.h"

namespace brenvale::dung_beetles {
namespace {

/// Balls brought home that win; more makes a longer match.
constexpr int kWinningScore = 3;

/// The ladybirds, each facing the middle of the meadow, red's half given; blue's are opposite.
constexpr Vec2 kLadybird{3, -5};

}  // namespace

void tree(Node& root) {
    ControllerStercorari& match = *root.add<ControllerStercorari>();
    match.punteggioPerVincere = kWinningScore;
    match.suonoFischio = sound::whistle;

    camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    wallRound(root.child("Hedge wall"), roundedRectangle(kHalfMeadow * 2, kHedgeCorner));
    match.lineaTraguardoRossa = marker(root, {0, -kFinishY});
    match.lineaTraguardoBlu = marker(root, {0, kFinishY});
    // The signs mirror one place into four: (-3, 5), (-3, -5), (3, 5) and (3, -5).
    for (const float x : {-1.F, 1.F}) {
        for (const float y : {-1.F, 1.F}) ladybird(root, {kLadybird.x * x, kLadybird.y * y}, 0);
    }
    match.letame = ball(root, match);
    // The zones follow the ball's node, so the ball has to be built before them.
    guideZones(root, *match.letame);
    match.stercorarioRosso = beetle(root, match, Giocatore::ROSSO);
    match.stercorarioBlu = beetle(root, match, Giocatore::BLU);
    // Taken from blue's finished beetle, so this has to come after it is built.
    match.controlliGiocatoreCPU = match.stercorarioBlu->joystick->node();
}

}  // namespace brenvale::dung_beetles
