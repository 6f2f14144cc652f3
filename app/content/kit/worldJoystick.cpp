/*
 * Builds a stick that stands in the game world: base and knob pictures, the Joystick that moves
 * the knob, and a touch area whose press, hold and release drive it.
 */
#include "app/content/kit/worldJoystick.h"

#include "app/content/Content.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"

namespace brenvale {
namespace {

// Base, knob and emblem take successive orders, so an emblem is drawn over the knob.
constexpr int kBaseOrder = kStickEmblemOrder - 2;
constexpr int kKnobOrder = kStickEmblemOrder - 1;
constexpr float kKnobTravel = 0.85F;
constexpr float kReturnSeconds = 0.12F;

}  // namespace

Ref<Joystick> worldJoystick(Node& parent, Giocatore side, Vec2 place, Reach reach) {
    Node& node = parent.child("Joystick").at(place);
    picture(node, bySide(side, shared::art::stickBaseRed, shared::art::stickBaseBlue), kBaseOrder);

    const Ref<Joystick> joystick = node.add<Joystick>();
    joystick->orientatoSuAsseY = false;
    joystick->modificatoreManopola = kKnobTravel;
    joystick->tempoRitorno = kReturnSeconds;
    joystick->manopola =
        picture(node, bySide(side, shared::art::stickKnobRed, shared::art::stickKnobBlue), kKnobOrder)
            ->node();
    // `reach` is given in the parent's space but the area is a child of the stick, hence the
    // subtraction: a centre of (3, -5) with the stick at (2, -6) becomes (1, 1).
    bindHold(*touchArea2D(node, reach.centre - place, reach.size), joystick);
    return joystick;
}

}  // namespace brenvale
