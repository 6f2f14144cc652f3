/*
 * Runs one side's rod, driven by touches or, for the computer, by its own frame step. A cast
 * raises a flag, hands the hook to a tween and drops the flag when that completes; reeling moves
 * the hook one frame's worth per call. A shock bars casting and reeling until its timer ends, and
 * a cast bars shocks. Each frame the hook is moved and held inside the field before the line, its
 * angle and the reel's effects are worked out from its position.
 */
#include "games/fishing/CannaDaPesca.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"

namespace brenvale::fishing {
namespace {

constexpr float kSwipeBound = 0.1F;  // The same for both sides, so a level swipe casts for blue alone.
constexpr float kPitchSpread = 0.1F;
constexpr float kSplashLead = 0.02F;
constexpr float kHookScaleInFlight = 2;
constexpr float kFullSteerDistance = 10;  // A finger this far aside pulls sideways as fast as homewards.
constexpr float kTipFollowRate = 5;
constexpr float kHookLeanToTip = 0.3F;
constexpr int kLinePoints = 30;
constexpr float kShakeSeconds = 1;
constexpr float kShakeSize = 0.5F;
// Slightly longer than the shake, so the hook is not freed while the shake still moves it.
constexpr float kShockSeconds = 1.01F;
constexpr float kWorstAimError = 20;

}  // namespace

void CannaDaPesca::onFirstFrame() {
    spriteAmo->setColor(Controller::Instance()->PrendiColoreGiocatore(giocatore));
    particelleMulinello->setEmitting(false);
    rete->tagged(IsRosso(giocatore) ? kTagReteRossa : kTagReteBlu);
    // The hook must already stand at its rest when the first frame comes: being home and the
    // reel's volume are both measured from here.
    posizioneAmoIniziale = amo->position();
}

void CannaDaPesca::OnSwipe(const Tocco& tocco) {
    if (!tocco.isOnGameObject || isLanciando) return;
    const Vec3 swipe = tocco.direzioneSwipeWorld;
    if (IsRosso(giocatore) ? swipe.y > kSwipeBound : swipe.y < kSwipeBound) Lancia(swipe);
}

void CannaDaPesca::OnKeep(const Tocco& tocco) {
    if (tocco.isOnGameObject && !isLanciando) Ritira(tocco.posizioneWorld);
}

// Only a shock is refused here; that no cast is already under way is for the callers to check, as
// they do.
void CannaDaPesca::Lancia(Vec3 direzione) {
    if (isShocking) return;
    Play(suonoLancio, 1, kPitchSpread);
    isLanciando = true;
    // The splash comes just before the landing: a cast of 0.5 s splashes at 0.48 s.
    VelmoTween::DelayedCall(node(), callback(this, &CannaDaPesca::LancioQuasiCompletato),
                            velocitaLancio - kSplashLead);
    // Only the swipe's direction counts, not its length. Near an edge the target is clamped but
    // the duration stays the same, so a shortened cast flies slower.
    const Vec3 meta = amo->position() + direzione.normalized() * potenzaLancio;
    VelmoTween::Punch(spriteAmo->node(), kHookScaleInFlight, kScalaAmo, velocitaLancio);
    VelmoTween::Muovi(amo, VelmoFramework::ClampBox(meta, controller->limitiCampo), velocitaLancio)
        ->SetCurvaAnimazione(curvaAnimazioneLancio)
        .SetOnComplete(callback(this, &CannaDaPesca::LancioCompletato));
}

void CannaDaPesca::LancioQuasiCompletato() {
    particelleSplash->play();
    Play(suonoSplash, 1, kPitchSpread);
}

void CannaDaPesca::Ritira(Vec3 punto) {
    if (isShocking) return;
    isRitirando = true;
    // The pull homewards is constant, and steering is added to it: a finger 5 units aside gives
    // 0.5 sideways for each 1 homewards.
    const Vec3 passo{(punto.x - amo->position().x) / kFullSteerDistance, IsRosso(giocatore) ? -1.F : 1.F};
    amo->moveBy(passo * Time::delta() * velocitaRitiro);
    // The line's first point and its handle drift together towards the finger, in x alone, so the
    // rod slides along its edge and keeps its height.
    for (const Ref<Node>& nodo : {curvaFilo.puntoInizialeTransform, curvaFilo.manigliaInizialeTransform}) {
        const Vec3 posizione = nodo->position();
        nodo->setPosition(lerp(posizione, posizione.withX(punto.x), Time::delta() * kTipFollowRate));
    }
}

void CannaDaPesca::Scossa() {
    if (isLanciando) return;
    particellaScossa->play();
    Play(suonoShock);
    isShocking = true;
    // The shake is kept to x and y, leaving the hook's depth alone.
    VelmoTween::Shake(amo, kShakeSeconds, kShakeSize, std::nullopt, Vec3{1, 1, 0});
    VelmoTween::DelayedCall(node(), [this] { isShocking = false; }, kShockSeconds);
}

void CannaDaPesca::onFrame() {
    if (CPU && controller->canTap) GiocaCPU();
    // The field's limits are used only once the match is initialised.
    if (controller->inizializzato)
        amo->setPosition(VelmoFramework::ClampBox(amo->position(), controller->limitiCampo));
    curvaFilo.Disegna(lineRenderer, kLinePoints);
    OrientaAmo();
    AggiornaMulinello();
}

void CannaDaPesca::GiocaCPU() {
    // For blue, above the rest means home, so there it waits for its chance; anywhere else it
    // reels in, unless a cast is in flight.
    if (IsAmoSopraIlRiposo()) {
        AttendiIlRosso();
    } else if (!isLanciando) {
        Ritira(bordoSchermo->position());
    }
}

// The timer restarts only on a cast, so once the wait is over the computer casts on the first
// frame that suits. A threshold of 4 s at a weakness of 0.5 waits 2 s.
void CannaDaPesca::AttendiIlRosso() {
    timerCPU += Time::delta();
    const float debolezza = controller->difficoltaCalcolataInversa;
    const CannaDaPesca& rossa = *controller->cannaRossa;
    if (timerCPU <= sogliaCPU * debolezza) return;
    // For red, above the rest means out on the water: the computer aims only at a hook that has
    // landed and is being reeled in.
    if (!rossa.IsAmoSopraIlRiposo() || rossa.isLanciando || !rossa.isRitirando) return;
    // The error shrinks with weakness: at 0.1 the aim point strays by up to 2 units, at 0 not at
    // all.
    const Vec3 errore = Random::insideUnitCircle() * debolezza * kWorstAimError;
    Lancia(rossa.amo->position() - bordoSchermo->position() + errore);
    timerCPU = 0;
}

void CannaDaPesca::OrientaAmo() const {
    const Vec3 posizione = amo->position();
    // The hook points away from a spot 30% of the way from the field's middle line, at the hook's
    // height, to the tip. With the hook at (2, 1) and the tip at (0, -5), the spot is (0, -0.8)
    // and up is along (2, 1.8).
    amo->setUp(posizione - lerp(posizione.withX(0), Punta(), kHookLeanToTip));
}

void CannaDaPesca::AggiornaMulinello() const {
    const float volume =
        lerp(audioMulinello->volume(), isRitirando ? 1.F : 0.F, Time::delta() * velocitaLerpSuonoMulinello);
    // Within one unit of the rest the hum fades with distance, so it is silent at home even while
    // the reeling flag is up.
    audioMulinello->setVolume(volume * std::min(std::abs(amo->position().y - posizioneAmoIniziale.y), 1.F));
    particelleMulinello->setEmitting(isRitirando);
}

}  // namespace brenvale::fishing
