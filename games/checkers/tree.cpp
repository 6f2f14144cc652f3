/*
 * Builds the checkers scene around one controller: pools for pieces and move markers, the camera,
 * the table, the board with its touch area, and the sounds. The controller is created first
 * because the later steps fill in its fields or bind to its methods. Play begins when the
 * countdown ends and calls GeneraPezzi, while taps go from the touch area to OnTap.
 */
#include "app/content/Palette.h"
#include "app/content/kit/AfterCountdown.h"
#include "app/content/kit/TurnMarkerPlace.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/checkers/Content.h"
#include "games/checkers/ControllerDama.h"
#include "games/checkers/entry.h"
#include "games/checkers/layout.h"
#include "games/checkers/parts.h"

namespace brenvale::checkers {
namespace {

/// A king in the middle of an empty board.
constexpr int kMostMoves = 4;

void moveMarker(Node& root) {
    // Drawn one step below the shadows, so that a marker never covers a piece's shadow.
    popping(picture(root, art::marker, Order::kShadow - 1)->node(),
            {.secondsIn = 0.15F, .springsIn = true, .onEnable = true});
}

void board(Node& root, ControllerDama& match) {
    picture(root, art::board, Order::kGround + 1, kMiddle);
    Touchable& area = takesCarefulTaps(*touchArea2D(root, kMiddle, kBoardSize));
    area.eventiTocco.onTap.bind(match, &ControllerDama::OnTap);
}

void sounds(ControllerDama& match) {
    match.suonoSelezionato = sound::pick;
    match.suonoMosso = anyOf(sound::slide);
    match.suonoMangiato = sound::capture;
    match.suonoPromosso = sound::crowning;
}

}  // namespace

void tree(Node& root) {
    ControllerDama& match = *root.add<ControllerDama>();
    // Room for both full sides, 24 pieces in all.
    match.poolPezzi = poolOf(root, "Piece", piece, 2 * ControllerDama::kPezziPerGiocatore);
    match.poolEvidenziatori = poolOf(root, "Marker", moveMarker, kMostMoves);
    // After the pools, which fill on their first frame; the countdown is over two seconds later.
    root.child("Opening").add<AfterCountdown>()->onOver.bind(match, &ControllerDama::GeneraPezzi);

    match.telecamera = camera2D(root, kField, Palette::kWood);
    // The camera is centred on the board's middle, the same point that the board picture and the
    // touch area use.
    match.telecamera->node().moveBy(kMiddle);
    scenery(root.child("Table").at(kMiddle));
    root.add<TurnMarkerPlace>();
    board(root, match);
    sounds(match);
}

}  // namespace brenvale::checkers
