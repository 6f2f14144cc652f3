#pragma once

#include <memory>
#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "games/ping-pong/Collisore.h"
#include "games/ping-pong/Racchetta.h"

namespace brenvale {
class SpriteRenderer;
class TrailRenderer;
}  // namespace brenvale

namespace brenvale::ping_pong {

/// The ball, and the umpire too. It is no physics body: each contact sends it along a new Bézier path, and
/// a path that runs out decides the point.
class Pallina : public Component {
public:
    /// Seconds of flight for a stroke of no power; more makes slower rallies.
    float tempoAnimazioneIniziale = 0.8F;
    /// In world units: what a paddle or the net must come within to meet the ball.
    float raggioPallina = 0.4F;
    /// How far from the centre line a full stroke can be aimed, in world units; more allows wider angles.
    float modificatoreDirezione = 8;
    /// Sideways drift in world units in each physics step, for each unit of spin; more bends the ball more.
    float modificatoreSpin = 0.2F;
    /// Extra length in world units for each unit of power; more lets a hard stroke reach deeper.
    float modificatorePotenza = 2;
    /// How far a level ball would carry after a bounce, in world units; more makes a longer bounce.
    float coefficienteRimbalzo = 2;
    /// The height of a path's handles, in world units; more makes a higher arc.
    float altezzaArco = 3;
    Curve curvaAnimazione = Curve::easeInOut(0, 0, 1, 1);
    LayerMask layerMaskCollisori;
    Ref<Node> bezierPuntoIniziale;
    Ref<Node> bezierManigliaPuntoIniziale;
    Ref<Node> bezierManigliaPuntoFinale;
    Ref<Node> bezierPuntoFinale;
    Ref<Node> puntoCentraleCampoNord;
    Ref<Node> puntoCentraleCampoSud;
    Ref<Node> posizioneServizioNord;
    Ref<Node> posizioneServizioSud;
    Ref<Racchetta> racchettaSud;
    Ref<Racchetta> racchettaNord;
    /// The height of a bounce's end, from that of its start.
    float coordinataPavimento = 0;
    Ref<TrailRenderer> trailRenderer;
    Ref<SpriteRenderer> spriteBordo;
    Ref<SpriteRenderer> spriteInterno;
    Ref<ControllerPingPong> controller;
    std::vector<AudioClip> suoniPallina;

    /// For what is only seen and heard: what the ball touched, and who scored.
    Event<TipoCollisore> eventoOnCollisione;
    Event<Giocatore> eventoOnPunto;

    /// Seconds that the flight to the other end takes; a harder stroke shortens it.
    float tempoAnimazione = 0.4F;
    /// The side that serves next, and whether the ball waits for that serve.
    Giocatore giocatoreCheServe = Giocatore::ROSSO;
    bool isServing = false;
    /// The tween of the ball's flight along its curve, and that curve.
    TweenRef tweenPallina;
    std::shared_ptr<CurvaBezier> traiettoria;
    /// Kept from one point to the next.
    Ref<Racchetta> racchettaCheHaColpito;
    TipoCollisore ultimoCollisoreToccato = TipoCollisore::Tavolo;
    /// The motion of the last physics step, as a unit vector and as it was.
    Vec3 direzione;
    Vec3 velocita;
    Ref<Collider3D> colliderToccato;
    Ref<Collider3D> oldColliderToccato;
    Vec3 oldPosizione;

    void Servizio(Giocatore giocatore);
    void Collisione(TipoCollisore tipo);
    /// A flight has ended with no new contact.
    void PallinaCaduta();
    void Punto(Giocatore giocatore);
    /// Clears the trail a frame from now.
    void PulisciTrail();
    /// Out of play, from the end of a rally until the next serve.
    bool IsCaduta() const { return caduta_; }

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    void CercaContatto();
    bool Accetta(TipoCollisore tipo) const;
    /// These two return where the new flight ends.
    Vec3 Colpo(Racchetta& racchetta);
    Vec3 Rimbalzo() const;
    void Effetto(TipoCollisore tipo) const;
    void Vola(Vec3 arrivo);

    bool caduta_ = false;
};

}  // namespace brenvale::ping_pong
