/*
 * Runs a pool match from the rack to the black. A shot starts in LanciaPalla, from a released pull
 * or from the computer, and clears the marks of the one before. While it runs, pockets report
 * through PallaInBuca, which adds points and fouls. The physics step waits for a lasting stillness
 * and then calls AzioneFinita, which weighs those marks, keeps or passes the turn and wakes the
 * computer. `isAzioneFinita` separates the two phases: it falls at the shot and rises at its end.
 */
#include "games/pool/ControllerPool.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/motion/Segui.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/fadeBackground.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "games/pool/PallaBiliardoBianca.h"

namespace brenvale::pool {
namespace {

constexpr float kRestAspect = 9.F / 16;
constexpr float kZoomBackSeconds = 0.5F;
constexpr float kBackgroundSeconds = 0.3F;
constexpr float kMarkerInSeconds = 1;
constexpr float kMarkerOutSeconds = 0.1F;
constexpr float kAimLength = 60;
constexpr float kAimRate = 30;

constexpr float kSlowSpeed = 3;
constexpr float kSlowDrag = 2;
constexpr float kRollingDrag = 0.5F;
constexpr float kStillSeconds = 1;

constexpr int kPocketChannel = 5;
constexpr float kShrinkSeconds = 1;
constexpr float kDropSeconds = 0.35F;
constexpr float kCueBallReturnSeconds = 0.5F;

constexpr float kThinkingSeconds = 1;
constexpr float kSightLength = 30;
constexpr float kStrongestPull = 10;
constexpr float kWidestError = 2;

}  // namespace

void ControllerPool::Avvio() {
    ControllerLivello::Avvio();
    // Against the computer red always breaks; otherwise it is an even chance.
    const Giocatore breaker = Random::value() < 0.5F && !CPU ? Giocatore::BLU : Giocatore::ROSSO;
    turno = Inverso(breaker);  // The end of the countdown changes it.
    telecamera->setBackground(controller->PrendiColoreGiocatore(breaker));
    Assegna(*pallaDavanti, *spritePallaDavanti, breaker);
    Assegna(*pallaDaCambiareDietro, *spritePallaDaCambiareDietro, turno);
    if (IsBlu(breaker)) containerPalline->setLocalEuler({0, 0, 180});
}

void ControllerPool::Assegna(TagPallaBiliardo& palla, SpriteRenderer& sprite, Giocatore giocatore) const {
    palla.tipoPalla = PallaDi(giocatore);
    sprite.setColor(controller->PrendiColoreGiocatore(giocatore));
}

void ControllerPool::Inizializza() {
    ControllerLivello::Inizializza();
    CambiaTurno();
    triggerPallaBianca->setPosition(pallaBianca->position());
    triggerPallaBianca->get<Segui>()->setEnabled(true);
    controller->Turno(turno);
}

void ControllerPool::onPhysicsStep() {
    // Below a speed of 3 the drag rises from 0.5 to 2, so the cue ball comes to rest instead of
    // creeping on.
    pallaBiancaRigidbody->setDrag(pallaBiancaRigidbody->speed() < kSlowSpeed ? kSlowDrag : kRollingDrag);
    // One moving ball sets the timer back to zero, so the stillness must last more than a second
    // without a break.
    timerFermo = ControllaSeFermo() ? timerFermo + kPhysicsStep : 0;
    isFermo = timerFermo > kStillSeconds;
    // A sinking ball is still being tweened, so the shot stays open until it has gone down.
    if (!isAzioneFinita && isFermo && !PalleInTween()) AzioneFinita();
}

// Aiming and shooting.

void ControllerPool::OnDrag(const Tocco& tocco) {
    // The table can be still while a ball is sinking, and whose turn it is is not known until it has.
    if (!canTap || vinto || !isFermo || !isAzioneFinita || GiocaCPU(turno) || isCaricando) return;
    // The zoom back from the last pull may still be running and would fight the size that OnKeep
    // sets.
    VelmoTween::Cancella(telecamera->node());
    dito_ = tocco;
    isCaricando = true;
    freccia->node().setActive(true);
    // OnKeep moves the line's end on from where it was, so starting at the ball makes the line
    // grow out of it.
    traiettoria->setPoint(1, PosizioneBianca());
    OnKeep(tocco);
}

void ControllerPool::OnKeep(const Tocco& tocco) {
    if (!isCaricando || vinto || dito_ != tocco) return;
    const Vec2 ball = PosizioneBianca();
    const Vec2 finger = tocco.posizioneWorld.xy();
    // The shot goes away from the finger: with the finger 3 units below the ball, the ray goes
    // straight up.
    const Vec2 end = Physics2D::raycast(ball, ball - finger, kAimLength, layerMaskTraiettoria).point;
    freccia->setPoints({ball, finger});
    // The end closes part of the gap each frame, half of it at 60 frames a second (30 / 60), which
    // smooths the jumps as the ray passes from one ball to another.
    traiettoria->setPoints({ball, lerp(traiettoria->point(1).xy(), end, Time::delta() * kAimRate)});
    // A pull of 4 units adds 2 to the size at rest, 22 to 24 on a 9:16 screen.
    telecamera->setOrthographicSize(distance(ball, finger) * kZoomPerPull + DimensioneARiposo());
}

void ControllerPool::OnRelease(const Tocco& tocco) {
    if (!isCaricando || vinto || dito_ != tocco) return;
    VelmoTween::Valore(telecamera->node(), telecamera->orthographicSize(), DimensioneARiposo(),
                       kZoomBackSeconds)
        ->SetOnUpdate([camera = telecamera](float size) { camera->setOrthographicSize(size); });
    const Vec2 ball = PosizioneBianca();
    LanciaPalla(ball - tocco.posizioneWorld.xy());
    freccia->setPoints({ball, ball}).node().setActive(false);
    traiettoria->setPoints({ball, ball});
    isCaricando = false;
    dito_ = nullptr;
}

float ControllerPool::DimensioneARiposo() const {
    // A narrower screen gets a larger size so that the table's width still fits: an aspect of 0.45
    // gives 0.5625 / 0.45 = 1.25, so 27.5. Wider ones keep 22.
    return kRestSize * std::max(1.F, kRestAspect / telecamera->aspect());
}

void ControllerPool::LanciaPalla(Vec2 direzione) {
    isAzioneFinita = false;
    pallaBiancaScript->primaPallaColpita = TipoPallaBiliardo::NESSUNA;
    ScalaIndicatore(0, kMarkerOutSeconds);
    biancaHaColpito = false;
    isFermo = false;
    const Vec2 pull = clampLength(direzione, potenzaMassima);
    pallaBiancaRigidbody->setVelocity(pull * potenzaLancio);
    eventoOnTiro.invoke(pull);
}

void ControllerPool::ScalaIndicatore(float scala, float tempo) const {
    // The marker takes a second to grow and a shot can come sooner, so the old tween must go
    // before the new one starts.
    VelmoTween::Cancella(indicatorePallaFerma);
    VelmoTween::Scala(indicatorePallaFerma, scala, tempo);
}

// Pockets and fouls.

void ControllerPool::PallaInBuca(TipoPallaBiliardo tipo, Node& palla, const Node& buca) {
    Play(suonoPallaInBuca, 1, 0, 1, kPocketChannel, /*waitForComplete=*/true);
    // From here the tweens alone move the ball; without its collider it cannot push others or set
    // off a pocket again.
    palla.get<Body2D>()->setKinematic().setVelocity({});
    palla.get<CircleCollider2D>()->setEnabled(false);
    VelmoTween::Scala(palla, 0, kShrinkSeconds);
    VelmoTween::Muovi(palla, buca.position(), kDropSeconds);
    switch (tipo) {
        case TipoPallaBiliardo::ROSSA: PallaColorataInBuca(Giocatore::ROSSO); break;
        case TipoPallaBiliardo::BLU: PallaColorataInBuca(Giocatore::BLU); break;
        case TipoPallaBiliardo::BIANCA:
            VelmoTween::DelayedCall(node(), callback(this, &ControllerPool::BiancaInBuca),
                                    kCueBallReturnSeconds);
            break;
        case TipoPallaBiliardo::NERA: NeraInBuca(); break;
        case TipoPallaBiliardo::NESSUNA: break;
    }
}

void ControllerPool::PallaColorataInBuca(Giocatore proprietario) {
    ++PalleInBucaNelTurno(proprietario);
    Punto(proprietario);
    // The point goes to the ball's owner whoever potted it: if red sinks a blue ball, blue scores
    // and red has fouled.
    if (turno != proprietario) Fallo(turno);
}

int& ControllerPool::PalleInBucaNelTurno(Giocatore giocatore) {
    return IsRosso(giocatore) ? palleInBucaROSSEnelTurno : palleInBucaBLUnelTurno;
}

void ControllerPool::BiancaInBuca() {
    // The cue ball returns after 0.5 s but its shrinking takes 1 s, so the tweens must stop or
    // they would go on making it smaller.
    VelmoTween::Cancella(pallaBianca);
    pallaBianca->scaled(1).setPosition(posizioneBiancaIniziale->position());
    pallaBiancaRigidbody->setKinematic(false).setVelocity({});
    pallaBianca->get<CircleCollider2D>()->setEnabled(true);
    Fallo(turno);
    // After a hit the balls are stopped and the physics step closes the shot once they have been
    // still; a cue ball that touched nothing ends it at once.
    if (biancaHaColpito) {
        BloccaPalle();
    } else {
        AzioneFinita();
    }
}

void ControllerPool::NeraInBuca() {
    BloccaPalle();
    // The black wins only for a side that already has its 7 points; with 6 the rival takes the
    // match.
    Vittoria(IsAllaNera(turno) ? turno : Inverso(turno));
}

bool ControllerPool::IsFalloColpire(TipoPallaBiliardo tipo) const {
    if (tipo == TipoPallaBiliardo::NERA) return !IsAllaNera(turno);
    // On the opening shot either colour may be struck first.
    return numeroTiri != 0 && tipo == PallaDi(Inverso(turno));
}

void ControllerPool::Fallo(Giocatore /*giocatore*/) {
    // A shot counts one foul at most, so the whistle blows once, and nothing counts between shots.
    if (isAzioneFinita || isFallo) return;
    isFallo = true;
    fischio->play();
}

void ControllerPool::Punto(Giocatore giocatore) {
    // Automatic victory is off because a seventh point only opens the way to the black.
    AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

// The end of a shot.

void ControllerPool::AzioneFinita() {
    BloccaPalle();
    if (controller->vinto) return;  // No new turn is announced over the banner.
    ++numeroTiri;
    ScalaIndicatore(kMarkerScale, kMarkerInSeconds);
    // Potting one's own ball does not save the turn if there was also a foul. The counters are
    // read here, so they may be cleared only afterwards.
    if (!biancaHaColpito || isFallo || PalleInBucaNelTurno(turno) == 0) CambiaTurno();
    palleInBucaROSSEnelTurno = 0;
    palleInBucaBLUnelTurno = 0;
    isFallo = false;
    isAzioneFinita = true;
    // Needed when the computer keeps its turn. If CambiaTurno has just asked for a shot, the
    // pending flag makes this second request do nothing.
    if (GiocaCPU(turno)) TiroCPU();
}

void ControllerPool::CambiaTurno() {
    turno = Inverso(turno);
    if (GiocaCPU(turno)) {
        TiroCPU();
        vinto = true;
    }
    fadeBackground(node(), telecamera, controller->PrendiColoreGiocatore(turno), kBackgroundSeconds);
    controller->Turno(turno);
}

void ControllerPool::BloccaPalle() {
    for (const Ref<Body2D> ball : listaPalle) ball->setVelocity({});
}

bool ControllerPool::ControllaSeFermo() const {
    // The squared speed is compared, so the default of 0.5 means a speed of about 0.71.
    return std::ranges::none_of(
        listaPalle, [this](Ref<Body2D> ball) { return ball->velocity().lengthSquared() > sogliaFermo; });
}

bool ControllerPool::PalleInTween() const {
    return std::ranges::any_of(listaPalle,
                               [](Ref<Body2D> ball) { return VelmoTween::IsTweening(ball->node()); });
}

// The computer.

void ControllerPool::TiroCPU() {
    if (tiroCPUInAttesa_) return;
    tiroCPUInAttesa_ = true;
    VelmoTween::DelayedCall(node(), callback(this, &ControllerPool::TiroCPUdelayed), kThinkingSeconds);
}

void ControllerPool::TiroCPUdelayed() {
    tiroCPUInAttesa_ = false;
    if (controller->vinto) return;
    // A short fixed pull for when there is no target, so that the computer still shoots and the
    // turn can end.
    Vec2 pull{1, 1};
    if (const Ref<Node> target = TrovaPallaCPU()) {
        CalcolaDifficolta();
        // At a strength of 0.8 the pull is 8 units long before the random error is added;
        // LanciaPalla then cuts the sum to the longest pull.
        pull = (target->position().xy() - PosizioneBianca()).normalized() * difficoltaCalcolata *
                   kStrongestPull +
               Random::insideUnitCircle() * kWidestError * difficoltaCalcolataInversa;
    }
    LanciaPalla(pull);
    vinto = false;
}

Ref<Node> ControllerPool::TrovaPallaCPU() const {
    // The computer plays blue, so blue's score decides when it goes for the black.
    if (IsAllaNera(Giocatore::BLU)) return pallaNera;
    // A potted ball lies in its pocket, so aiming at it sends a blue ball on that line in after it.
    for (const Ref<Node> ball : listaPalleBlu) {
        if (VedePallaBlu(ball->position().xy() - PosizioneBianca())) return ball;
    }
    return PallaBluPiuVicina();
}

bool ControllerPool::VedePallaBlu(Vec2 direzione) const {
    // It is enough that the first thing met is some blue ball, even one that lies in front of the
    // ball aimed at.
    const Hit2D hit = Physics2D::raycast(PosizioneBianca(), direzione, kSightLength);
    const Ref<TagPallaBiliardo> tag = hit.body ? hit.body->node().get<TagPallaBiliardo>() : nullptr;
    return tag && tag->tipoPalla == TipoPallaBiliardo::BLU;
}

Ref<Node> ControllerPool::PallaBluPiuVicina() const {
    const auto away = [this](Ref<Node> ball) { return distance(ball->position().xy(), PosizioneBianca()); };
    Ref<Node> nearest;
    for (const Ref<Node> ball : listaPalleBlu) {
        // Potted balls have shrunk, so a scale of exactly 1 picks those on the table. If none is
        // left, the result is null.
        if (ball->localScale().y == 1 && (!nearest || away(ball) < away(nearest))) nearest = ball;
    }
    return nearest;
}

}  // namespace brenvale::pool
