#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/Content.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/entry.h"
#include "games/bombards/layout.h"
#include "games/bombards/parts.h"

namespace brenvale::bombards {
namespace {

/// The pace rises quickly at first and eases into its top.
const Curve kPace{{0, 0}, {0.5F, 0.7F}, {1, 1}};

/// Seconds that a soldier takes to cross, at the start and at the top of the pace. More gives the cannons
/// longer to hit him.
constexpr float kSlowestWalk = 11;
constexpr float kFastestWalk = 8;

/// Where the sign that says "hold here" lies in red's half, clear of the scores and the exit button.
constexpr Vec2 kHoldSign{2.4F, -3.2F};

/// Holding anywhere in the side's half charges its bombard; letting go, or losing the finger, fires.
Node& controls(Node& root, const Ref<Bombarda>& bombard, Giocatore side) {
    Node& node = root.child(bySide(side, "Red controls", "Blue controls"));
    picture(node, bySide(side, art::holdRed, art::holdBlue), Order::kGround + 2, forSide(side, kHoldSign))
        ->node()
        .turned(uprightFor(side));
    const Ref<Touchable> area = touchArea2D(node, halfOf(kField, side));
    area->eventiTocco.onPress.bind([bombard](const Tocco&) { bombard->OnPress(); });
    area->eventiTocco.onRelease.bind([bombard](const Tocco&) { bombard->OnRelease(); });
    area->eventiTocco.onCancel.bind([bombard](const Tocco&) { bombard->OnRelease(); });
    return node;
}

}  // namespace

void tree(Node& root) {
    kSoldierLayer.setName(kSoldierLayerName);
    const Ref<ControllerBombarda> match = root.add<ControllerBombarda>();
    match->curvaAumentoDifficolta = kPace;
    match->velocitaSoldatiMinima = kSlowestWalk;
    match->velocitaSoldatiMassima = kFastestWalk;

    camera2D(root, kField, Palette::kLeaf);
    Node& world = root.child("World");
    match->shaker = world.add<Shaker>();
    match->shaker->modificatoreIntensita = {0.4F, 0.4F, 0};
    match->puntoCampoAltoSinistra = marker(world, {-kFieldHalfWidth, kFieldEdge, 0});
    match->puntoCampoBassoDestra = marker(world, {kFieldHalfWidth, -kFieldEdge, 0});

    scenery(world);
    match->giocatoreRosso = castle(world, match, Giocatore::ROSSO);
    match->giocatoreBlu = castle(world, match, Giocatore::BLU);
    controls(root, match->giocatoreRosso, Giocatore::ROSSO);
    match->controlliGiocatoreCPU = controls(root, match->giocatoreBlu, Giocatore::BLU);
}

}  // namespace brenvale::bombards
