/*
 * Builds the nodes of a chess match and wires them to ControllerScacchi. tree() adds the
 * controller first, because the later steps fill its fields with sprites, pools, sounds and the
 * camera, and bind events to it. Touches on the board go straight to the controller, and the
 * pieces are set out only when the countdown is over.
 */
#include "app/content/Palette.h"
#include "app/content/kit/AfterCountdown.h"
#include "app/content/kit/TurnMarkerPlace.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/chess/Content.h"
#include "games/chess/ControllerScacchi.h"
#include "games/chess/entry.h"
#include "games/chess/layout.h"
#include "games/chess/parts.h"

namespace brenvale::chess {
namespace {

constexpr Vec2 kBoardSize{kLato, kLato};
// The board runs from the root's origin to {kLato, kLato}, so whatever is centred on it has to be
// shifted by this.
constexpr Vec2 kMiddle = kBoardSize / 2;
/// A queen in the middle of an empty board.
constexpr int kMostMoves = 27;

void moveMarker(Node& root) {
    // Pooled markers are used again and again; popping on enable replays the effect each time one
    // is shown.
    popping(picture(root, art::marker, Order::kShadow - 1)->node(),
            {.secondsIn = 0.15F, .springsIn = true, .onEnable = true});
}

/// Rings that spread from under the king, and drops of sweat that fly off it.
Ref<ParticleEmitter> checkWarning(Node& root) {
    Node& warning = root.child("Check warning");
    particles(warning.child("Sweat"), Order::kAbove,
              {.sprite = art::sweat,
               .rate = 7,
               .loops = true,
               .lifetime = 0.5F,
               .speed = {1.5F, 2},
               .size = {0.18F, 0.24F},
               .alignsToMotion = true});
    // Only the rings' emitter is returned for the controller to hold; the sweat hangs from the
    // same warning node, so moving that node carries both. At 2.5 a second, living 0.8 seconds,
    // about two rings overlap.
    return particles(warning, Order::kPiece,
                     {.sprite = art::alarm,
                      .rate = 2.5F,
                      .burst = 1,
                      .loops = true,
                      .lifetime = 0.8F,
                      .speed = 0,
                      .size = 1,
                      .spin = 40,
                      .endScale = 2.1F,
                      .fadeOut = 0.5F});
}

void board(Node& root, ControllerScacchi& match) {
    picture(root, art::board, Order::kGround + 1, kMiddle);
    // One area covers the whole board, so the square has to be found from where the touch lands.
    Touchable& area = takesCarefulTaps(*touchArea2D(root, kMiddle, kBoardSize));
    area.eventiTocco.onTap.bind(match, &ControllerScacchi::OnTap);
    area.eventiTocco.onBeginDrag.bind(match, &ControllerScacchi::OnBeginDrag);
    area.eventiTocco.onRelease.bind(match, &ControllerScacchi::OnEndDrag);
}

void sounds(Node& root, ControllerScacchi& match) {
    match.suonoSelezionato = sound::pick;
    match.suonoMosso = anyOf(sound::knock);
    match.suonoMangiato = sound::capture;
    match.suonoPromosso = sound::promotion;
    // Runs silently until a king is attacked; the controller then raises its volume, and lowers it
    // to 0 when the danger has passed.
    match.audioTremolo = silentLoop(root.child("Tremolo"), sound::tremolo);
}

}  // namespace

void tree(Node& root) {
    ControllerScacchi& match = *root.add<ControllerScacchi>();
    // Strength is only the chance that the computer looks for a capture or a rescue, so the levels span all
    // of it.
    match.intervalloDifficoltaEasy = {0.15F, 0.15F};
    // Equal ends leave no spread, so each level has one fixed strength.
    match.intervalloDifficoltaHard = {1, 1};
    // In the order of TipoPezzo, as the numeric value of a type picks its place.
    match.spritePezzi = {art::pawn, art::rook, art::knight, art::bishop, art::queen, art::king};
    match.poolPezzi = poolOf(root, "Piece", piece, 2 * ControllerScacchi::kPezziPerGiocatore);
    // On an empty board a queen on d4 reaches 7 + 7 + 13 = 27 squares, and only one piece is
    // selected at a time.
    match.poolEvidenziatori = poolOf(root, "Marker", moveMarker, kMostMoves);
    match.avvertimentoScacco = checkWarning(root);
    root.child("Opening").add<AfterCountdown>()->onOver.bind(match, &ControllerScacchi::GeneraPezzi);

    match.telecamera = camera2D(root, kField, Palette::kPlum);
    match.telecamera->node().moveBy(kMiddle);
    scenery(root.child("Picnic").at(kMiddle));
    root.add<TurnMarkerPlace>();
    board(root, match);
    sounds(root, match);
}

}  // namespace brenvale::chess
