/*
 * Drives a thumb stick: a press stores the pointer, each step moves the knob towards it and
 * derives a direction from the knob, and a release clears the state. The step runs per frame or
 * per physics step, as onFixedUpdate selects. Without a press, the same step draws the knob
 * towards direzione, which is zero after a touch ends unless a caller sets it. Because the
 * direction is read from the knob and not from the finger, it trails the finger by the knob's
 * lerp.
 */
#include "VelmoFramework/Scripts/input/JoystickMobile.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace brenvale {

void JoystickMobile::onCreate() {
    limitatoreDistanzaMassima->setAnchoredPosition({0, distanzaMassima});
    CambiaValoreInteractable();
}

// Pointers are delivered before first frames, so a finger may be here already.
void JoystickMobile::onFirstFrame() {
    PrendiCanvas();
    if (IsDinamico() && !isPremuto) graficaJoystick->setActive(false);
}

void JoystickMobile::PrendiCanvas() {
    if (!canvas) canvas = node().getAbove<Canvas>();
}

void JoystickMobile::onFrame() {
    if (!onFixedUpdate) UpdateLoop();
}

void JoystickMobile::onPhysicsStep() {
    if (onFixedUpdate) UpdateLoop();
}

void JoystickMobile::onPointerDown(const PointerEvent& pointer) {
    PrendiCanvas();
    // UpdateLoop reads the finger's position through this for as long as isPremuto is true.
    pointer_ = pointer.share();
    posizionePointerIniziale = GetPosizioneInCoordinateUI(pointer);
    tempoPressione = 0;
    isPremuto = true;
    hasDragged = false;
    if (IsDinamico()) {
        // The base moves to the finger and the knob to the base's middle, so a dynamic press
        // begins without deflection.
        Appari();
        SetPosizioneRectTransform(*graficaJoystick, posizionePointerIniziale);
        manopola->setAnchoredPosition(Vec2::zero());
    } else {
        // A static base stays put, so a touch away from its middle starts to deflect the knob at
        // once.
        PosizionaManopolaPointer(posizionePointerIniziale);
    }
    Trace("Joystick: OnPress");
    eventoOnPress.invoke();
}

void JoystickMobile::onPointerUp(const PointerEvent& /*pointer*/) {
    Trace("Joystick: OnRelease");
    // Must precede CancellaTocco, which also clears isPremuto, tempoPressione and hasDragged.
    eventoOnRelease.invoke();
    CancellaTocco();
}

void JoystickMobile::UpdateLoop() {
    // An idle direction of (0.6, 0) with a travel of 50 aims the knob at an anchored x of 30.
    if (!isPremuto) return PosizionaManopolaAnchored(direzione * distanzaMassima, velocitaRitorno);
    tempoPressione += Time::delta();
    // Comes before the knob is moved, because it refreshes distanzaMassimaCanvas, which the knob's
    // clamp uses. The direction therefore reflects the knob as the previous step left it.
    CalcolaDirezione();
    PosizionaManopolaPointer(GetPosizioneInCoordinateUI(*pointer_));
    ApplicaCurvaSensibilita();
    ApplicaDeadzone();
    Trace("Joystick: OnKeep");
    eventoOnKeep.invoke(direzione);
}

/// Measured on the canvas itself, so that the touch area may have any place and pivot.
Vec2 JoystickMobile::GetPosizioneInCoordinateUI(const PointerEvent& pointer) const {
    return canvas->viewportToLocal(pointer.viewport);
}

void JoystickMobile::SetPosizioneRectTransform(Node& rect, Vec2 point) const {
    canvas->place(rect, point);
}

void JoystickMobile::PosizionaManopolaPointer(Vec2 point, float lerpAlternativo) {
    const Vec3 base = canvas->positionOf(*graficaJoystick);
    // A finger 120 units from the base, with a travel of 50, puts the target 50 units out in the
    // same direction.
    const Vec3 target = base + clampLength(Vec3(point) - base, distanzaMassimaCanvas);
    Node& knob = manopola->node();
    const Vec3 posizione = lerp(canvas->positionOf(knob), target, LerpFactor(lerpAlternativo));
    SetPosizioneRectTransform(knob, posizione.xy());
}

void JoystickMobile::PosizionaManopolaAnchored(Vec2 anchored, float lerpAlternativo) {
    const Vec2 target = clampLength(anchored, distanzaMassima);
    manopola->setAnchoredPosition(lerp(manopola->anchoredPosition(), target, LerpFactor(lerpAlternativo)));
}

float JoystickMobile::LerpFactor(float lerpAlternativo) const {
    // At a rate of 35 and a step of 0.016 s the factor is 0.56, so the knob covers 56% of the
    // remaining gap.
    return (lerpAlternativo == kLerpPredefinito ? velocitaLerp : lerpAlternativo) * Time::realDelta();
}

void JoystickMobile::CalcolaDistanzaMassimaCanvas() {
    distanzaMassimaCanvas =
        distance(canvas->positionOf(*graficaJoystick), canvas->positionOf(limitatoreDistanzaMassima->node()));
}

void JoystickMobile::CalcolaDirezione() {
    CalcolaDistanzaMassimaCanvas();
    const Vec3 offset = clampLength(
        canvas->positionOf(manopola->node()) - canvas->positionOf(*graficaJoystick), distanzaMassimaCanvas);
    // An offset of (30, 40) with a travel of 50 gives (0.6, 0.8). A marker that lies on the base
    // gives zero instead of a division by zero.
    direzione = direzioneRaw = distanzaMassimaCanvas > 0 ? offset.xy() / distanzaMassimaCanvas : Vec2::zero();
}

void JoystickMobile::ApplicaCurvaSensibilita() {
    // Rescales the deflection so that the curve starts at the dead zone's edge: with a dead zone
    // of 0.05, a raw length of 0.525 gives 0.5. A dead zone of 1 or more would make the divisor
    // zero or negative, so 1 is used. Inside the dead zone the result is negative, but
    // ApplicaDeadzone then zeroes the direction.
    const float beyondDeadzone = deadzone < 1 ? (direzioneRaw.length() - deadzone) / (1 - deadzone) : 1;
    direzione = direzioneRaw.normalized() * curvaSensibilita.evaluate(beyondDeadzone);
}

void JoystickMobile::ApplicaDeadzone() {
    isInDeadzone = direzioneRaw.length() < deadzone;
    if (isInDeadzone) {
        direzione = Vec2::zero();
    } else if (!std::exchange(hasDragged, true)) {
        Trace("Joystick: OnBeginDrag");
        eventoOnBeginDrag.invoke(direzione);
    }
}

void JoystickMobile::CancellaTocco() {
    // Cleared together with pointer_, since UpdateLoop dereferences that pointer whenever
    // isPremuto is true.
    isPremuto = false;
    tempoPressione = 0;
    hasDragged = false;
    pointer_.reset();
    direzione = Vec2::zero();
    if (!IsDinamico() || !graficaJoystick || world().isQuitting()) return;
    // An exit begun on a hidden node is cancelled at once, and the base would be back with the joystick.
    if (!node().isActiveInScene()) graficaJoystick->setActive(false);
    Scompari();
}

void JoystickMobile::AttivaCompletamente() {
    SetInteractable(true);
    // A dynamic base stays as it is until the next press shows it.
    if (IsStatico()) Appari();
}

void JoystickMobile::DisattivaCompletamente() {
    DisattivaInterazione();
    Scompari();
}

void JoystickMobile::DisattivaInterazione() {
    CancellaTocco();
    SetInteractable(false);
}

void JoystickMobile::SetInteractable(bool valore) {
    interactable = valore;
    triggerJoystick->setActive(valore);
}

void JoystickMobile::Appari(Action callbackAppari) {
    TransizioneExtensionMethod::Appari(graficaJoystick, std::move(callbackAppari));
}

void JoystickMobile::Scompari(Action callbackScompari) {
    TransizioneExtensionMethod::Scompari(graficaJoystick, std::move(callbackScompari));
}

void JoystickMobile::Trace(std::string_view line) const {
    if (debug) Log::info(line);
}

}  // namespace brenvale
