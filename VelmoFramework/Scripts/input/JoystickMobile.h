#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Curve.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

/// The on-screen thumb stick. It sits below a canvas, on or above its touch area:
///
///     joystick              this component
///       triggerJoystick     a Graphic: where a finger may land
///       graficaJoystick     the base, shown and hidden through its Transizione if it has one
///         manopola          the knob, anchored to the base's middle
///         limitatoreDistanzaMassima
///
/// Any finger that lands on the touch area takes the stick over. The knob moves in real time. All its
/// measures are taken in the canvas's own space, from the finger's viewport point and the nodes' local
/// poses, so that a thumb steers the same on every screen of one aspect ratio.
class JoystickMobile : public Component, public PressHandler {
public:
    enum class TipoJoystick {
        Statico,
        /// The base appears where the finger lands, and goes when it lifts.
        Dinamico,
    };

    /// As `lerpAlternativo`, stands for `velocitaLerp`.
    static constexpr float kLerpPredefinito = -1;

    TipoJoystick tipoJoystick = TipoJoystick::Statico;
    bool onFixedUpdate = false;
    bool interactable = true;
    /// The knob's travel, in canvas units. The marker is put at this distance when the component is created.
    float distanzaMassima = 50;
    /// Rates per second at which the knob follows the finger and, when idle, `direzione`.
    float velocitaLerp = 35;
    float velocitaRitorno = 10;
    float deadzone = 0.05f;
    /// From the deflection beyond the dead zone, 0 to 1, to the length of `direzione`.
    Curve curvaSensibilita{{{0, 0, 3, 3}, {1, 1, 0, 0}}, CurveWrap::PingPong};

    Ref<Node> triggerJoystick;
    Ref<Node> graficaJoystick;
    Ref<UiRect> limitatoreDistanzaMassima;
    Ref<UiRect> manopola;
    bool debug = false;

    Event<> eventoOnPress;
    /// Once in a press, when the knob first leaves the dead zone.
    Event<Vec2> eventoOnBeginDrag;
    /// In every step of a press.
    Event<Vec2> eventoOnKeep;
    /// Its listeners still see the last `direzione`.
    Event<> eventoOnRelease;

    // Kept by the component; read only.

    /// After the dead zone and the curve. Both directions are at most 1 long.
    Vec2 direzione;
    Vec2 direzioneRaw;
    bool isPremuto = false;
    /// Scaled seconds.
    float tempoPressione = 0;
    bool isVisibile = true;
    bool isInDeadzone = true;
    bool hasDragged = true;
    Ref<Canvas> canvas;
    /// The travel measured from the base to the marker, in the canvas's space.
    float distanzaMassimaCanvas = 0;
    /// In canvas coordinates.
    Vec2 posizionePointerIniziale;

    /// For computer players: an idle knob moves to show the direction. A z is ignored.
    void SetDirezione(Vec3 valore) { direzione = clampLength(valore.xy(), 1); }
    void SetDirezioneRaw(Vec3 valore) { direzioneRaw = clampLength(valore.xy(), 1); }

    /// These two also show and hide the base.
    void AttivaCompletamente();
    void DisattivaCompletamente();
    void AttivaInterazione() { SetInteractable(true); }
    void DisattivaInterazione();
    void SetInteractable(bool valore);
    void CambiaValoreInteractable() { SetInteractable(interactable); }
    void Appari(Action callbackAppari = {});
    void Scompari(Action callbackScompari = {});

    bool IsStatico() const { return tipoJoystick == TipoJoystick::Statico; }
    bool IsDinamico() const { return tipoJoystick == TipoJoystick::Dinamico; }
    bool IsInteractable() const { return interactable; }
    bool IsVisibile() const { return isVisibile; }

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override { CancellaTocco(); }
    void onPointerDown(const PointerEvent& pointer) override;
    void onPointerUp(const PointerEvent& pointer) override;

private:
    void UpdateLoop();
    void PrendiCanvas();
    Vec2 GetPosizioneInCoordinateUI(const PointerEvent& pointer) const;
    void SetPosizioneRectTransform(Node& rect, Vec2 point) const;
    void PosizionaManopolaPointer(Vec2 point, float lerpAlternativo = kLerpPredefinito);
    void PosizionaManopolaAnchored(Vec2 anchored, float lerpAlternativo = kLerpPredefinito);
    float LerpFactor(float lerpAlternativo) const;
    void CalcolaDistanzaMassimaCanvas();
    void CalcolaDirezione();
    void ApplicaCurvaSensibilita();
    void ApplicaDeadzone();
    void CancellaTocco();
    void Trace(std::string_view line) const;

    std::shared_ptr<const PointerEvent> pointer_;
};

}  // namespace brenvale
