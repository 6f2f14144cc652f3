/*
 * Turns one finger's position, or the keyboard, into a direction and makes the knob follow it.
 * `OnPress` claims the joystick for a finger, and `OnKeep` and `OnRelease` ignore other fingers.
 * `onFrame` moves the knob by `direzione`, whoever wrote it, except while the return tween runs.
 */
#include "app/game-parts/Joystick.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/input/Input.h"

namespace brenvale {
namespace {

constexpr float kKnobRate = 50;  // Per second.

float keyboardAxis(Key lessLetter, Key lessArrow, Key moreLetter, Key moreArrow) {
    const bool less = Input::keyHeld(lessLetter) || Input::keyHeld(lessArrow);
    const bool more = Input::keyHeld(moreLetter) || Input::keyHeld(moreArrow);
    // Opposite keys held together cancel out to 0.
    return (more ? 1.F : 0.F) - (less ? 1.F : 0.F);
}

}  // namespace

void Joystick::OnPress(const Tocco& tocco) {
    if (premuto) return;
    toccoCheHaPremuto = tocco;
    premuto = true;
    eventoOnPress.invoke();
}

void Joystick::OnKeep(const Tocco& tocco) {
    if (!premuto || toccoCheHaPremuto != tocco) return;
    // A return tween may still be running from the last release, and `onFrame` would leave the
    // knob to it.
    VelmoTween::Cancella(manopola);
    const Vec3 offset = tocco.posizioneWorld - node().position();
    // A finger 3 units to the side gives a length of 1, one at 0.5 gives 0.5.
    direzione = clampLength(orientatoSuAsseY ? offset.xz() : offset.xy(), 1);
    eventoOnKeep.invoke();
}

void Joystick::OnRelease(const Tocco& tocco) {
    if (toccoCheHaPremuto != tocco) return;
    premuto = false;
    VelmoTween::Muovi(manopola, node().position(), tempoRitorno);
    // Cleared before the event, so listeners to the release already read a zero direction.
    direzione = {};
    toccoCheHaPremuto = nullptr;
    eventoOnRelease.invoke();
}

void Joystick::onFrame() {
    if (WASD) {
        direzione = {keyboardAxis(Key{'a'}, Key::Left, Key{'d'}, Key::Right),
                     keyboardAxis(Key{'s'}, Key::Down, Key{'w'}, Key::Up)};
    }
    if (VelmoTween::IsTweening(manopola)) return;
    const Vec3 lean = orientatoSuAsseY ? Vec3{direzione.x, 0, direzione.y} : Vec3(direzione);
    const Vec3 goal = node().position() + lean * modificatoreManopola;
    // At 60 frames a second this closes about 83% of the gap in each frame.
    manopola->setPosition(lerp(manopola->position(), goal, Time::delta() * kKnobRate));
}

}  // namespace brenvale
