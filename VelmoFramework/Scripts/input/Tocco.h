#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "VelmoFramework/Scripts/input/RecordRef.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Event.h"

namespace brenvale {

class IstanzaTap;
class Tocco;
class Touchable;

using EventoTocco = Event<const Tocco&>;

/// What a handler stores in order to know its finger again:
///
///     void Paddle::OnPress(const Tocco& tocco) { if (!dito_) dito_ = tocco; }
///     void Paddle::OnKeep(const Tocco& tocco) { if (dito_ == tocco) Segui(tocco.posizioneWorld); }
///     void Paddle::OnRelease(const Tocco& tocco) { if (dito_ == tocco) dito_ = nullptr; }
using ToccoRef = RecordRef<Tocco>;

/// One pointer as seen by one Touchable, from the moment it goes down, anywhere on the screen, until it is
/// lifted or cancelled. After that the record keeps its last values.
///
/// `...Screen` fields are viewport points (0 to 1 from the lower left), not pixels. Times are real seconds.
/// The world and screen positions are made from the pointer's viewport point rather than its pixels, so
/// that they are the same at every resolution of one aspect ratio.
class Tocco : public std::enable_shared_from_this<Tocco> {
public:
    enum class TipoTocco { Touch, Mouse, Virtuale };

    /// Raises nothing. Records are made by Touchable::CreaTocco, which then starts them. A virtual one starts
    /// where SetPosizioneVirtuale would put it.
    Tocco(Touchable& owner, int id, TipoTocco tipo, Vec3 posizioneVirtualeIniziale = {},
          bool usaPosizioneWorld = false);
    Tocco(const Tocco&) = delete;
    Tocco& operator=(const Tocco&) = delete;

    /// Fingers count from 0, mouse buttons are -1 to -3, and virtual pointers go down from -11.
    int fingerId = 0;
    TipoTocco tipoTocco = TipoTocco::Touch;
    Ref<Touchable> manager;
    Ref<Node> oggetto;

    /// The origin when the pointer did not start on the object.
    Vec3 posizioneInizialeWorld;
    /// Always a point of the object: it stays behind while the pointer is off it.
    Vec3 posizioneWorld;
    Vec3 deltaPosizioneWorld;
    /// The mean of the last two deltas.
    Vec3 deltaPosizioneWorldSmooth;
    Vec3 deltaPosizioneWorldFramePrecedente;
    /// From the pointer to the object, at the start.
    Vec3 offsetToccoInizialeWorld;
    /// The last hit on a 3D object.
    Hit3D informazioniRaycast;

    Vec3 posizioneInizialeScreen;
    Vec3 posizioneScreen;
    Vec3 deltaPosizioneScreen;
    Vec3 deltaPosizioneScreenSmooth;
    Vec3 deltaPosizioneScreenFramePrecedente;
    /// From the pointer to the object, at the start; its z is taken from the object's world z.
    Vec3 offsetToccoInizialeScreen;

    Vec3 posizioneInizialePixel;
    Vec3 posizionePixel;
    /// In pixels, with the depth as z.
    Vec3 posizioneVirtuale;

    bool isOnGameObject = false;
    /// Only a pressed record can long-press, drag, release, swipe and tap. Leaving the object keeps it.
    bool oggettoPremuto = false;
    bool hasDragged = false;
    bool hasLongPressed = false;
    /// Lifted, as opposed to cancelled.
    bool isDistrutto = false;

    float tempoTocco = 0;
    float tempoInizioTocco = 0;
    float tempoFineTocco = 0;
    float distanzaPercorsaWorld = 0;
    float distanzaPercorsaScreen = 0;
    /// End minus start; set only when the lift is a swipe.
    Vec3 direzioneSwipeScreen;
    Vec3 direzioneSwipeWorld;

    bool inizializziato = false;
    /// What the last ray test found, until CheckIsOnGameObject applies it.
    bool valoreIsOnGameObjectDaSettare = false;

    Ref<Touchable> GetTouchable() const { return manager; }
    /// Lifted or cancelled, from the moment the first of those handlers is called.
    bool IsFinito() const { return finito_; }
    bool IsOverUI() const;
    bool isOverUI() const { return IsOverUI(); }
    /// Both are 0 until some time has passed.
    float VelocitaMediaScreen() const;
    float VelocitaMediaWorld() const;

    Vec3 GetPixelPosition() const;
    Vec3 GetScreenPosition(bool usaPosizionePixelInCache = false) const;
    Vec3 GetWorldPosition(bool usaPosizionePixelInCache = false, bool controllaSeIsOnGameObject = false);
    /// The record moves there at its owner's next poll.
    void SetPosizioneVirtuale(Vec3 posizione, bool usaPosizioneWorld = false);

    void SetIsOnGameObjectInCache(bool valore) { valoreIsOnGameObjectDaSettare = valore; }
    void CheckIsOnGameObject() { SetIsOnGameObject(valoreIsOnGameObjectDaSettare); }
    /// Raises enter or exit when the value changes.
    void SetIsOnGameObject(bool valore);

    /// A record ends once. Neither takes it off its owner's list: call Touchable::DistruggiTocco or
    /// Touchable::CancellaTocco for that.
    void Distruggi();
    void Cancella();

    /// The owner's first remembered tap near this pointer, or null. Valid until that list changes.
    const IstanzaTap* GetIstanzaTap() const;
    bool CheckDoubleTap() const { return GetIstanzaTap() != nullptr; }

    // Each raises the owner's event of the same name.

    void OnPress();
    void OnEnter();
    void OnKeep();
    void OnExit();
    /// Preceded by the swipe, when the touch was one.
    void OnRelease();
    void OnBeginDrag();
    void OnDrag();
    void OnTap();
    void OnDoubleTap();
    void OnLongPress();
    void OnSwipe();
    void OnCancel();

private:
    friend class Touchable;

    void Start();
    void Update();
    void TrackWorld();
    void TrackScreen();
    void CheckLongPress();
    void CheckDrag();
    void CheckTap();
    bool IsSwipe() const;
    bool Finish();
    /// A viewport point of the owner's camera, with the pixel's z.
    Vec3 GetViewportPosition() const;
    std::optional<Vec3> PointOnObject(Vec3 viewport);
    void Raise(const EventoTocco& evento, std::string_view name) const;
    void RaiseIfBound(const EventoTocco& evento, std::string_view name) const;
    void Trace(std::string_view name) const;

    bool finito_ = false;
    /// The pointer's viewport point when posizionePixel was taken.
    Vec3 posizioneViewport_;
    Vec3 viewportVirtuale_;
};

}  // namespace brenvale
