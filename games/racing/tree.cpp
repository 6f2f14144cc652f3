#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/content/kit/worldJoystick.h"
#include "games/racing/Content.h"
#include "games/racing/Macchinina.h"
#include "games/racing/entry.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"

namespace brenvale::racing {
namespace {

constexpr int kLaps = 6;
/// Red's stick, by its right thumb, in world units from the middle; blue's is opposite.
constexpr Vec2 kStick{4.2F, -9.5F};

/// Anywhere in the side's half steers, by the way from the stick to the thumb.
Node& stick(Node& root, Macchinina& car) {
    Node& controls = root.child(bySide(car.giocatore, "Red controls", "Blue controls"));
    car.joystick =
        worldJoystick(controls, car.giocatore, forSide(car.giocatore, kStick), halfOf(kField, car.giocatore));
    picture(*car.joystick->manopola, art::wheel, kStickEmblemOrder)->node().turned(uprightFor(car.giocatore));
    return controls;
}

}  // namespace

void tree(Node& root) {
    ControllerMacchinine& match = *root.add<ControllerMacchinine>();
    match.punteggioPerVincere = kLaps;
    // The computer drives flat out along its route and never errs, so only a strength near 1 keeps up with a
    // person who knows the track.
    match.intervalloDifficoltaEasy = {0.6F, 0.8F};
    match.intervalloDifficoltaMedium = {0.92F, 0.96F};
    match.intervalloDifficoltaHard = {0.98F, 1};
    match.suonoGiroCompletato = sound::lap;

    camera2D(root, kField, Palette::kLeaf);
    scenery(root, match);
    course(root);
    match.macchininaRossa = car(root, match, Giocatore::ROSSO);
    match.macchininaBlu = car(root, match, Giocatore::BLU);
    stick(root, *match.macchininaRossa);
    match.controlliGiocatoreCPU = stick(root, *match.macchininaBlu);
}

}  // namespace brenvale::racing
