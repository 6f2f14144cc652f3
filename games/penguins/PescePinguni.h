#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/render/SpriteRenderer.h"
#include "games/penguins/ControllerPinguini.h"

namespace brenvale::penguins {

/// A pooled fish: it flies out of the hole, then flops on the ice until it is eaten. Height is towards -x.
class PescePinguni : public Component {
public:
    /// The picture, which swells, hops and spins while the fish's own node stays on the ice.
    Ref<Node> mesh;
    Ref<Node> ombra;
    Ref<SpriteRenderer> spriteCorpo;
    Ref<SpriteRenderer> spriteCoda;
    Ref<Transizione> transizione;
    /// The target of `LanciaProva`.
    Ref<Node> puntoArrivo;

    /// The rules.
    Ref<ControllerPinguini> controller;
    /// It is flying in, hopping, or lying where a penguin may eat it.
    bool isLanciando = false;
    bool isSaltellando = false;
    bool isEdibile = false;
    /// Seconds since its last hop.
    float timerSaltello = 0;
    /// Seconds until the next hop; each hop draws the next wait.
    float sogliaTimerSaltello = 1;

    /// `velocita` is the length of the flight in seconds. Does nothing while the fish is off the ice.
    void Lancia(Vec3 posizione, float velocita, Ref<ControllerPinguini> lanciatore);
    /// A throw from the origin with no controller, for trying out the look.
    void LanciaProva();
    /// The fish is eaten, and goes back to the pool.
    void Preso();

    void onLateFrame() override;

private:
    Routine Vola(Vec3 posizione, float durata);
    Routine Saltella();
    void CancellaTween();

    TweenRef tweenPunch_;
    TweenRef tweenMuovi_;
    TweenRef tweenSalta_;
    TweenRef tweenRuota_;
    RoutineHandle saltello_;
    int orderCorpoIniziale_ = 0;
    int orderCodaIniziale_ = 0;
};

}  // namespace brenvale::penguins
