#include "app/content/Palette.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/stage.h"
#include "games/chameleons/Camaleonte.h"
#include "games/chameleons/LibellulaCamaleonte.h"
#include "games/chameleons/entry.h"
#include "games/chameleons/layout.h"
#include "games/chameleons/parts.h"

namespace brenvale::chameleons {
namespace {

/// Lives of each side; more makes a longer match.
constexpr int kLives = 6;
/// Licks in a turn.
constexpr int kTries = 3;

/// One stick a side, both bound to the dragonfly. Blue's sits under a node of its own, which a match against
/// the computer hides, since a swap switches the stick itself on again.
void sticks(Node& root, ControllerCamaleonti& match) {
    const Ref<LibellulaCamaleonte> dragonfly = match.libellulaCamaleonte;
    match.joystickRosso = screenJoystick(root, Giocatore::ROSSO);
    Node& blue = root.child("Blue controls");
    match.joystickBlu = screenJoystick(blue, Giocatore::BLU);
    for (const Ref<JoystickMobile>& stick : {match.joystickRosso, match.joystickBlu})
        stick->eventoOnKeep.bind(dragonfly, &LibellulaCamaleonte::OnMuovi);
    match.controlliGiocatoreCPU = blue;
}

}  // namespace

void tree(Node& root) {
    ControllerCamaleonti& match = *root.add<ControllerCamaleonti>();
    match.vitaIniziale = kLives;
    match.tentativiMassimi = kTries;
    match.intervalloFrequenzaCPU = {1.6F, 0.8F};
    match.intervalloFrequenzaCPULibellula = {1.2F, 0.45F};
    match.intervalloPrecisioneCPU = {2.8F, 1.3F};
    match.intervalloDifficoltaMedium = {0.6F, 0.85F};

    const Ref<Node> camera = camera2D(root, kField, Palette::kLeaf)->node();
    match.telecamera = camera;
    scenery(root);
    dragonfly(root, match);
    chameleon(root, match, camera);
    sticks(root, match);
}

}  // namespace brenvale::chameleons
