/*
 * Carries a fish from its throw to its end with two coroutines and a set of tweens. Lancia starts
 * the flight, the flight's end makes the fish edible, and from then on the late-frame timer starts
 * the hops until Preso stops them and tells the controller. The flags isLanciando and
 * isSaltellando keep a flight and a hop from overlapping, since both move the same mesh and share
 * the same tween references.
 */
#include "games/penguins/PescePinguni.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"

namespace brenvale::penguins {
namespace {

constexpr int kFlyingTailOrder = 200;
constexpr int kFlyingBodyOrder = 199;
constexpr float kFlightSwell = 1.5F;
constexpr Vec3 kFlightHeight{-5, 0};
constexpr float kFlightSpin = 300;
constexpr float kTrialSeconds = 0.5F;

constexpr float kHopSeconds = 0.3F;
constexpr float kHopSwell = 1.2F;
constexpr Vec3 kHopHeight{-1, 0};
constexpr float kHopSpin = 90;
constexpr float kShortestRest = 0.3F;
constexpr float kLongestRest = 1;

}  // namespace

void PescePinguni::Lancia(Vec3 posizione, float velocita, Ref<ControllerPinguini> lanciatore) {
    // The first controller is kept, so a later throw with another one does not replace it.
    if (!controller) controller = lanciatore;
    if (!isLanciando && !isSaltellando) startRoutine(Vola(posizione, velocita));
}

void PescePinguni::LanciaProva() {
    node().setPosition(Vec3::zero());
    Lancia(puntoArrivo->position(), kTrialSeconds, {});
}

Routine PescePinguni::Vola(Vec3 posizione, float durata) {
    isLanciando = true;
    CancellaTween();
    // A cancelled tween can leave the mesh off centre or turned, and CancellaTween restores only
    // its scale.
    mesh->setLocalPosition(Vec3::zero()).setRotation(Quat::identity());
    orderCodaIniziale_ = spriteCoda->order();
    orderCorpoIniziale_ = spriteCorpo->order();
    spriteCoda->setOrder(kFlyingTailOrder);
    spriteCorpo->setOrder(kFlyingBodyOrder);

    tweenPunch_ = VelmoTween::Punch(mesh, kFlightSwell, 1, durata);
    tweenMuovi_ =
        VelmoTween::Muovi(node(), posizione, durata)->SetCurvaAnimazione(TipoCurvaAnimazione::Smooth);
    tweenSalta_ = VelmoTween::Salta(mesh, kFlightHeight, durata)->SetLocalCoordinate();
    tweenRuota_ = VelmoTween::RuotaZ(mesh, Random::range(-kFlightSpin, kFlightSpin), durata)
                      ->SetCurvaAnimazione(TipoCurvaAnimazione::Smooth);
    co_await seconds(durata);

    spriteCoda->setOrder(orderCodaIniziale_);
    spriteCorpo->setOrder(orderCorpoIniziale_);
    isLanciando = false;
    isEdibile = true;
}

void PescePinguni::onLateFrame() {
    // The shadow shrinks as the picture swells, which reads as height: at a mesh scale of 1.5 it
    // is drawn at about 0.67.
    ombra->setLocalScale(Vec3::one() / mesh->localScale().y);
    if (!isEdibile) return;
    timerSaltello += Time::delta();
    if (timerSaltello < sogliaTimerSaltello) return;
    timerSaltello = 0;
    sogliaTimerSaltello = Random::range(kShortestRest, kLongestRest);
    if (!isSaltellando && !isLanciando) saltello_ = startRoutine(Saltella());
}

Routine PescePinguni::Saltella() {
    isSaltellando = true;
    CancellaTween();
    tweenPunch_ = VelmoTween::Punch(mesh, kHopSwell, 1, kHopSeconds);
    tweenSalta_ = VelmoTween::Salta(mesh, kHopHeight, kHopSeconds)->SetLocalCoordinate();
    tweenRuota_ = VelmoTween::RuotaZ(mesh, Random::range(-kHopSpin, kHopSpin), kHopSeconds);
    co_await seconds(kHopSeconds);
    isSaltellando = false;
}

void PescePinguni::Preso() {
    // A stopped hop does not reach its own last line, so its flag is cleared here. Left set, it
    // would make Lancia refuse the next throw.
    isSaltellando = false;
    // Cleared at once, so that a penguin still touching the fish while it vanishes does not score
    // it again.
    isEdibile = false;
    saltello_.stop();
    CancellaTween();
    transizione->Scompari(/*disattiva=*/true);
    if (controller) controller->PescePreso(this);
}

void PescePinguni::CancellaTween() {
    for (const TweenRef& tween : {tweenPunch_, tweenMuovi_, tweenSalta_, tweenRuota_})
        VelmoTween::Cancella(tween);
    mesh->setLocalScale(Vec3::one());
}

}  // namespace brenvale::penguins
