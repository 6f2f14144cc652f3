/*
 * Builds the match clock and a kitchen timer for each side, then wires the clock to the controller
 * and the two dials to Timers.
 */
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/paint/Content.h"
#include "games/paint/Timers.h"
#include "games/paint/parts.h"

namespace brenvale::paint {
namespace {

constexpr Vec2 kTimerPlace{0.3F, -8.95F};
constexpr float kDialFontSize = 0.85F;

/// They lie on the floor, where they hide neither a roller nor a power-up.
Ref<WorldText> digits(Node& parent, Vec2 place) {
    return parent.child("Digits")
        .at(place)
        .add<WorldText>("", kDialFontSize)
        ->setColor(Palette::kInk)
        .setOrder(Order::kGround + 5);
}

Ref<WorldText> kitchenTimer(Node& root, Giocatore side) {
    Node& node = picture(root, art::timer, Order::kGround + 3, forSide(side, kTimerPlace))->node();
    // The digits are a child of the timer picture because Timers beats the parent of each dial's
    // text, which moves the whole timer.
    return digits(node.turned(uprightFor(side)), {});
}

}  // namespace

void timers(Node& root, ControllerPittura& match) {
    // The clock hangs from the root, so the beat of red's timer doesn't reach it a second time.
    match.scrittaSecondi = digits(root, kTimerPlace);
    Timers& timers = *root.child("Timers").add<Timers>();
    timers.match = match;
    timers.redDial = kitchenTimer(root, Giocatore::ROSSO);
    timers.blueDial = kitchenTimer(root, Giocatore::BLU);
    timers.tick = sound::tick;
    timers.bell = sound::bell;
}

}  // namespace brenvale::paint
