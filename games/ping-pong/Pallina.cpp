/*
 * Runs the rally as a chain of tweened flights. Each physics step measures the ball's motion and
 * looks for a new contact; an accepted one chooses an end point, Vola replaces the flight, and
 * Effetto tells the listeners. A flight that completes ends the rally: the point is decided from
 * the last contact and the last hitter, and the next serve is booked. The control points are
 * shared nodes, so moving one bends the flight in progress.
 */
#include "games/ping-pong/Pallina.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace brenvale::ping_pong {
namespace {

constexpr int kServesInTurn = 5;
constexpr float kPauseAfterPoint = 1;
constexpr float kReachWithoutPower = 0.7F;
constexpr float kSecondsSavedByPower = 0.2F;
constexpr float kFirstHandleShare = 0.2F;
constexpr float kBurstSize = 0.3F;
constexpr float kPitchSpread = 0.1F;
constexpr int kOrderUnderTable = -5;
constexpr int kOrderOverTable = 80;

}  // namespace

void Pallina::onFirstFrame() {
    Servizio(Random::value() > 0.5F ? Giocatore::BLU : Giocatore::ROSSO);
}

void Pallina::Servizio(Giocatore giocatore) {
    giocatoreCheServe = giocatore;
    isServing = true;
    caduta_ = false;
    // The trail is off during the jump to the serving spot and back on a frame later, or it would
    // draw a streak across the table.
    trailRenderer->setEmitting(false);
    VelmoFramework::InvokeNextFrame(*this, callback(trailRenderer, &TrailRenderer::setEmitting, true));
    VelmoTween::Cancella(node());
    // Stands in for a bounce, so that Accetta lets a paddle strike the served ball at once.
    ultimoCollisoreToccato = TipoCollisore::Tavolo;
    node().setPosition((IsBlu(giocatore) ? posizioneServizioNord : posizioneServizioSud)->position());
}

void Pallina::PulisciTrail() {
    VelmoFramework::InvokeNextFrame(*this, callback(trailRenderer, &TrailRenderer::clear));
}

void Pallina::onPhysicsStep() {
    // The flight reads its end from this node, so shifting it bends the path: a spin of 0.5 at 0.2
    // moves it 0.1 units a step. The spin is the paddle's current one, which OnRelease sets to
    // zero.
    if (traiettoria && racchettaCheHaColpito)
        bezierPuntoFinale->moveBy(Vec3::right() * racchettaCheHaColpito->parametri.spin * modificatoreSpin);

    // Measured before the search for contacts, because Accetta needs the velocity and Rimbalzo the
    // direction.
    const Vec3 position = node().position();
    velocita = position - oldPosizione;
    direzione = velocita.normalized();
    CercaContatto();
    oldPosizione = position;

    const int order = position.y < 0 ? kOrderUnderTable : kOrderOverTable;
    spriteBordo->setOrder(order);
    spriteInterno->setOrder(order + 1);
}

void Pallina::CercaContatto() {
    // A dead ball touches nothing, so a paddle that is waiting on the serving spot counts as new.
    colliderToccato = caduta_
                          ? Ref<Collider3D>{}
                          : Physics3D::overlapSphere(node().position(), raggioPallina, layerMaskCollisori);
    // Only a change of collider counts, so a paddle that stays on the ball strikes it once.
    if (colliderToccato && colliderToccato != oldColliderToccato) {
        if (const Ref<Collisore> collisore = colliderToccato->node().get<Collisore>())
            Collisione(collisore->tipoCollisore);
    }
    oldColliderToccato = colliderToccato;
}

void Pallina::Collisione(TipoCollisore tipo) {
    // An ignored contact must leave the control points alone: the flight in progress is reading them.
    if (!Accetta(tipo)) return;
    ultimoCollisoreToccato = tipo;
    if (tipo == TipoCollisore::Tavolo) {
        Vola(Rimbalzo());
    } else {
        Vola(Colpo(tipo == TipoCollisore::RacchettaNord ? *racchettaNord : *racchettaSud));
    }
    Effetto(tipo);
}

bool Pallina::Accetta(TipoCollisore tipo) const {
    if (caduta_) return false;
    // The table takes only a falling or level ball, so one on its way up does not bounce again. A
    // paddle takes only a ball that last touched the table, which rules out volleys and double
    // hits.
    return tipo == TipoCollisore::Tavolo ? velocita.y <= 0 : ultimoCollisoreToccato == TipoCollisore::Tavolo;
}

Vec3 Pallina::Colpo(Racchetta& racchetta) {
    racchettaCheHaColpito = racchetta;
    isServing = false;
    // The computer draws its stroke at the moment of contact, so this has to come before the
    // values are used.
    if (racchetta.CPU) racchetta.CPUCaso();
    const Racchetta::Parametri& colpo = racchetta.PrendiParametriCollisione();
    // From 0.72 s, full power gives 0.52 s and a power of -0.5 gives 0.82 s. The bounce that
    // follows keeps the same time.
    tempoAnimazione = tempoAnimazioneIniziale - kSecondsSavedByPower * colpo.potenza;

    const bool northwards = IsRosso(racchetta.giocatore);
    const Vec3 centre = (northwards ? puntoCentraleCampoNord : puntoCentraleCampoSud)->position();
    // Power can be negative, hence the unclamped lerp: at -0.5 the share is 0.55, so a reach of
    // 7.5 shrinks to 4.125.
    const float reach = modificatoreDirezione * lerpUnclamped(kReachWithoutPower, 1, colpo.potenza);
    const float extraLength = colpo.potenza * modificatorePotenza;
    return {colpo.direzione * reach, centre.y, centre.z + (northwards ? extraLength : -extraLength)};
}

Vec3 Pallina::Rimbalzo() const {
    // The direction is a unit vector, so a steep fall carries less far: with a forward part of
    // 0.8, a coefficient of 13 gives 10.4 units.
    return node().position() + (direzione * coefficienteRimbalzo).withY(coordinataPavimento);
}

void Pallina::Effetto(TipoCollisore tipo) const {
    const TipoImpatto burst =
        tipo == TipoCollisore::Tavolo ? TipoImpatto::RadialePiccolo : TipoImpatto::Direzione;
    VFXManager::Instance()->Esplosione(burst, node().position(), Vec3::up(), -direzione.withY(0),
                                       Color::black(), kBurstSize);
    Play(suoniPallina, 1, kPitchSpread);
    eventoOnCollisione.invoke(tipo);
}

void Pallina::Vola(Vec3 arrivo) {
    const Vec3 partenza = node().position();
    bezierPuntoIniziale->setPosition(partenza);
    bezierManigliaPuntoIniziale->setPosition(lerp(partenza, arrivo, kFirstHandleShare).withY(altezzaArco));
    bezierManigliaPuntoFinale->setPosition(arrivo.withY(altezzaArco));
    bezierPuntoFinale->setPosition(arrivo);
    traiettoria = std::make_shared<CurvaBezier>(bezierPuntoIniziale, bezierManigliaPuntoIniziale,
                                                bezierManigliaPuntoFinale, bezierPuntoFinale);
    // The old flight has to go, or its completion would count as a fall while the ball is already
    // on the new path.
    VelmoTween::Cancella(tweenPallina);
    tweenPallina = VelmoTween::Muovi(node(), traiettoria, tempoAnimazione)
                       ->SetCurvaAnimazione(curvaAnimazione)
                       .SetRunOnFixedUpdate()
                       .SetOnComplete(this, &Pallina::PallinaCaduta);
}

void Pallina::PallinaCaduta() {
    if (!racchettaCheHaColpito) return;
    caduta_ = true;
    const Giocatore hitter = racchettaCheHaColpito->giocatore;
    // If the ball had bounced, nobody returned it and the hitter scores. If its last contact was
    // the paddle, it missed the table: when blue hit it, red scores.
    Punto(ultimoCollisoreToccato == TipoCollisore::Tavolo ? hitter : Inverso(hitter));
}

void Pallina::Punto(Giocatore giocatore) {
    eventoOnPunto.invoke(giocatore);
    // On a true result no further serve is booked. The score is raised before the sum below is
    // read: 3 to 2 makes 5, and the serve changes sides.
    if (controller->AumentaPunteggioGiocatore(giocatore)) return;
    if ((controller->punteggioRosso + controller->punteggioBlu) % kServesInTurn == 0)
        giocatoreCheServe = Inverso(giocatoreCheServe);
    VelmoTween::DelayedCall(node(), callback(this, &Pallina::Servizio, giocatoreCheServe), kPauseAfterPoint);
}

}  // namespace brenvale::ping_pong
