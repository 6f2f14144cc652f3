/*
 * Turns two touches into pinch, pan and rotation events. Start records the initial distance,
 * midpoint and angle; each Update measures again, raises the keep event and then tests pinch, pan
 * and rotation in that order. A kind begins when its measure has moved far enough from the initial
 * value, and in later updates it reports changes since the previous one. Distruggi and Cancella
 * share one flag, so whichever comes first decides the ending event.
 */
#include "VelmoFramework/Scripts/input/Gesture.h"

#include <cmath>

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

/// Stores `value` in `current` and returns the change.
template <class T>
T advance(T& current, T value) {
    // std::exchange stores the new value and hands back the old one, so going from 0.30 to 0.35
    // returns 0.05.
    return value - std::exchange(current, value);
}

Vec3 midpoint(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}

}  // namespace

Gesture::Gesture(Touchable& owner, ToccoRef tocco1, ToccoRef tocco2)
    : manager(owner), tocco_1(std::move(tocco1)), tocco_2(std::move(tocco2)), oggetto(owner.node()) {}

float Gesture::GetRotation() const {
    const Node& camera = manager->telecamera->node();
    const Vec3 direction = (tocco_1->posizioneWorld - tocco_2->posizioneWorld).normalized();
    return signedAngle(direction, camera.up(), -camera.forward());
}

void Gesture::Start() {
    const Tocco& a = *tocco_1;
    const Tocco& b = *tocco_2;
    tempoInizioGesture = static_cast<float>(Time::realNow());
    // Initial and current values are set together, so the first Measure yields changes since the
    // start and not since zero.
    distanzaTocchiInizialeScreen = distanzaTocchiScreen = distance(a.posizioneScreen, b.posizioneScreen);
    distanzaTocchiInizialeWorld = distanzaTocchiWorld = distance(a.posizioneWorld, b.posizioneWorld);
    posizioneMediaInizialeScreen = posizioneMediaScreen = midpoint(a.posizioneScreen, b.posizioneScreen);
    posizioneMediaInizialeWorld = posizioneMediaWorld = midpoint(a.posizioneWorld, b.posizioneWorld);
    rotazioneIniziale = rotazione = GetRotation();
    OnGestureBegin();
}

void Gesture::Update() {
    Measure();
    tempoGesture += manager->deltaTime;
    OnGestureKeep();
    // The flags are read afresh before each check. With permettiSoloUnGestureAllaVolta set, a
    // pinch recognised in this very update already shuts out pan and rotation; without it the
    // kinds can run side by side.
    if (IsAllowed(hasPanned || hasRotated)) CheckPinch();
    if (IsAllowed(hasPinched || hasRotated)) CheckPan();
    if (IsAllowed(hasPinched || hasPanned)) CheckRotation();
}

void Gesture::Measure() {
    const Tocco& a = *tocco_1;
    const Tocco& b = *tocco_2;
    deltaDistanzaTocchiScreen = advance(distanzaTocchiScreen, distance(a.posizioneScreen, b.posizioneScreen));
    deltaDistanzaTocchiWorld = advance(distanzaTocchiWorld, distance(a.posizioneWorld, b.posizioneWorld));
    deltaPosizioneScreen = advance(posizioneMediaScreen, midpoint(a.posizioneScreen, b.posizioneScreen));
    deltaPosizioneWorld = advance(posizioneMediaWorld, midpoint(a.posizioneWorld, b.posizioneWorld));
    deltaRotazione = advance(rotazione, GetRotation());
}

/// A handler may have ended the gesture in the middle of its step.
bool Gesture::IsAllowed(bool anotherKindRecognised) const {
    return !finito_ && !(manager->permettiSoloUnGestureAllaVolta && anotherKindRecognised);
}

void Gesture::CheckPinch() {
    if (hasPinched) {
        if (deltaDistanzaTocchiScreen != 0) OnPinchChanged();
    } else if (std::abs(distanzaTocchiScreen - distanzaTocchiInizialeScreen) >=
               manager->sogliaDistanzaPinch) {
        // Set before the event, so a listener already reads hasPinched as true. The update that
        // begins a pinch does not raise OnPinchChanged as well.
        hasPinched = true;
        OnPinchBegin();
    }
}

void Gesture::CheckPan() {
    const float travel = distance(posizioneMediaInizialeScreen, posizioneMediaScreen);
    // A pan must move the midpoint while the touches keep their distance. With thresholds of 0.05
    // for travel and 0.03 for spread, a travel of 0.08 begins a pan at a spread of 0.01 but not at
    // 0.04. Once begun, the pan goes on whatever the spread.
    const float spread = std::abs(distanzaTocchiScreen - distanzaTocchiInizialeScreen);
    if (hasPanned) {
        if (deltaPosizioneScreen != Vec3::zero()) OnPanChanged();
    } else if (travel >= manager->sogliaDistanzaPan && spread < manager->sogliaDistanzaTocchiPan) {
        hasPanned = true;
        OnPanBegin();
    }
}

void Gesture::CheckRotation() {
    if (hasRotated) {
        if (deltaRotazione != 0) OnRotateChanged();
    } else if (std::abs(rotazione - rotazioneIniziale) > manager->sogliaRotazione) {
        hasRotated = true;
        OnRotateBegin();
    }
}

/// False when the gesture had ended already.
bool Gesture::Finish() {
    // The flag is set before the ending event goes out, so a listener that calls Distruggi or
    // Cancella again gets no second event. IsAllowed reads the same flag to stop the remaining
    // checks of an update.
    if (std::exchange(finito_, true)) return false;
    tempoFineGesture = static_cast<float>(Time::realNow());
    return true;
}

void Gesture::Distruggi() {
    if (Finish()) OnGestureEnd();
}

void Gesture::Cancella() {
    if (Finish()) OnGestureCancel();
}

void Gesture::OnGestureBegin() {
    Raise(manager->eventiGestures.onGestureBegin, "OnGestureBegin");
}

void Gesture::OnGestureKeep() {
    Raise(manager->eventiGestures.onGestureKeep, "OnGestureKeep");
}

void Gesture::OnPinchBegin() {
    Raise(manager->eventiGestures.onPinchBegin, "OnPinchBegin");
}

void Gesture::OnPinchChanged() {
    Raise(manager->eventiGestures.onPinchChanged, "OnPinchChanged");
}

void Gesture::OnPanBegin() {
    Raise(manager->eventiGestures.onPanBegin, "OnPanBegin");
}

void Gesture::OnPanChanged() {
    Raise(manager->eventiGestures.onPanChanged, "OnPanChanged");
}

void Gesture::OnRotateBegin() {
    Raise(manager->eventiGestures.onRotateBegin, "OnRotateBegin");
}

void Gesture::OnRotateChanged() {
    Raise(manager->eventiGestures.onRotateChanged, "OnRotateChanged");
}

void Gesture::OnGestureEnd() {
    Raise(manager->eventiGestures.onGestureEnd, "OnGestureEnd");
}

void Gesture::OnGestureCancel() {
    Raise(manager->eventiGestures.onGestureCancel, "OnGestureCancel");
}

void Gesture::Raise(const EventoGesture& evento, std::string_view name) const {
    // Printed before the binding test, so an event without listeners is still passed to
    // DebugPrint.
    manager->DebugPrint(name);
    if (evento.isBound()) evento.invoke(*this);
}

}  // namespace brenvale
