#pragma once

#include <memory>
#include <string_view>

#include "VelmoFramework/Scripts/input/Tocco.h"

namespace brenvale {

class Gesture;

using EventoGesture = Event<const Gesture&>;
using GestureRef = RecordRef<Gesture>;

/// Two pointers held together on one Touchable. It follows their midpoint, distance and angle, and
/// recognises pinch, pan and rotation. Angles are in degrees and times in real seconds.
class Gesture : public std::enable_shared_from_this<Gesture> {
public:
    /// Raises nothing. Gestures are made by Touchable::CreaGesture, which then starts them.
    Gesture(Touchable& owner, ToccoRef tocco1, ToccoRef tocco2);
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    Ref<Touchable> manager;
    ToccoRef tocco_1;
    ToccoRef tocco_2;
    Ref<Node> oggetto;

    float tempoGesture = 0;
    float tempoInizioGesture = 0;
    float tempoFineGesture = 0;

    Vec3 posizioneMediaInizialeScreen;
    Vec3 posizioneMediaInizialeWorld;
    Vec3 posizioneMediaScreen;
    Vec3 posizioneMediaWorld;
    Vec3 deltaPosizioneScreen;
    Vec3 deltaPosizioneWorld;

    float distanzaTocchiInizialeScreen = 0;
    float distanzaTocchiScreen = 0;
    float deltaDistanzaTocchiScreen = 0;
    float distanzaTocchiInizialeWorld = 0;
    float distanzaTocchiWorld = 0;
    float deltaDistanzaTocchiWorld = 0;

    float rotazioneIniziale = 0;
    float rotazione = 0;
    /// Not unwrapped: about 360 when the angle crosses ±180.
    float deltaRotazione = 0;

    bool hasPinched = false;
    bool hasPanned = false;
    bool hasRotated = false;

    Ref<Touchable> GetTouchable() const { return manager; }
    /// Between the line from the second pointer to the first and the camera's up, in -180..180.
    float GetRotation() const;

    /// A gesture ends once, by either of these.
    void Distruggi();
    void Cancella();

    // Each raises the owner's event of the same name.

    void OnGestureBegin();
    void OnGestureKeep();
    void OnPinchBegin();
    void OnPinchChanged();
    void OnPanBegin();
    void OnPanChanged();
    void OnRotateBegin();
    void OnRotateChanged();
    void OnGestureEnd();
    void OnGestureCancel();

private:
    friend class Touchable;

    void Start();
    void Update();
    void Measure();
    void CheckPinch();
    void CheckPan();
    void CheckRotation();
    bool IsAllowed(bool anotherKindRecognised) const;
    bool Finish();
    void Raise(const EventoGesture& evento, std::string_view name) const;

    bool finito_ = false;
};

}  // namespace brenvale
