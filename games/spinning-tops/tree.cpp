#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/entry.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {
namespace {

/// Falls; more makes a longer match.
constexpr int kWinningScore = 7;

}  // namespace

void tree(Node& root) {
    ControllerBeyBlade& match = *root.add<ControllerBeyBlade>();
    match.punteggioPerVincere = kWinningScore;
    match.suoniClang = anyOf(sound::clang);

    cameraOverhead(root, kField, Palette::kWood);
    arena(root, match);
    match.giocatoreSUD = top(root, match, Giocatore::ROSSO);
    match.giocatoreNORD = top(root, match, Giocatore::BLU);
    match.controlliGiocatoreCPU = match.giocatoreNORD->joystick->node();
    scenery(root);
}

}  // namespace brenvale::spinning_tops
