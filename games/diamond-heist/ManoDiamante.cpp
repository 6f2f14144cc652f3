#include "games/diamond-heist/ManoDiamante.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/stage.h"
#include "app/game-parts/VFXManager.h"
#include "games/diamond-heist/ControllerDiamante.h"

namespace brenvale::diamond_heist {
namespace {

/// A knock on the glass is never twice the same.
constexpr float kGlassRandomPitch = 0.02F;
/// The camera's jolt when a hand hits the glass: seconds, and world units.
constexpr float kShakeSeconds = 0.2F;
constexpr float kShakeMagnitude = 0.2F;
/// Where the 2D camera rests, which the shake returns it to.
constexpr Vec3 kCameraRest{0, 0, -kCamera2DDistance};
/// The burst where a strike fails, in the size of a hand, above everything.
constexpr float kBurstSize = 1;
constexpr int kBurstOrder = 200;

}  // namespace

void ManoDiamante::onFirstFrame() {
    posizioneManoIniziale = mano->position();
}

void ManoDiamante::OnPress(const Tocco& /*tocco*/) {
    if (controllerDiamante->canTap) Prendi();
}

void ManoDiamante::Prendi() {
    if (isPrendendo || isRitornando) return;
    prendi_.stop();
    prendi_ = startRoutine(RoutinePrendi());
}

void ManoDiamante::Ritorna(bool piano) {
    if (isPrendendo || isRitornando) return;
    ritorna_.stop();
    ritorna_ = startRoutine(RoutineRitorna(piano));
}

Routine ManoDiamante::RoutinePrendi() {
    isPrendendo = true;
    VelmoTween::MuoviY(mano, posizioneDiamante->position().y, velocitaPrendi)
        ->SetCurvaAnimazione(curvaAnimazionePrendi);
    co_await realSeconds(velocitaPrendi);
    isPrendendo = false;

    // Judged on arrival: a hand sent before the case moved still takes the diamond if the case has started.
    ControllerDiamante& partita = *controllerDiamante;
    if (!partita.isTecaAlzata || partita.diamantePreso) {
        Mancato();
        co_return;
    }
    partita.DiamantePreso(*this);
    Play(suonoPreso);
    VelmoTween::MuoviY(partita.diamante, posizioneRiportoDiamante->position().y, velocitaRitorna)
        ->SetCurvaAnimazione(curvaAnimazioneRitorna);
    Ritorna(/*piano=*/false);
    // The return above waits just as long, so the hand is home in this same frame and no new strike can
    // stop this routine before the point counts.
    co_await realSeconds(velocitaRitorna);
    controllerDiamante->DiamanteScompari(*this);
}

void ManoDiamante::Mancato() {
    const ControllerDiamante& partita = *controllerDiamante;
    if (!partita.isTecaAlzata) {
        Play(suonoTeca, 1, kGlassRandomPitch);
        VelmoTween::Shake(partita.telecamera->node(), kShakeSeconds, kShakeMagnitude, kCameraRest);
    }
    const float versoMano = posizioneManoIniziale.y >= posizioneDiamante->position().y ? 1.F : -1.F;
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, posizioneImpatto->position(), Vec3::forward(),
                                       Vec3::up() * versoMano, Color::black(), kBurstSize, kBurstOrder);
    Ritorna(/*piano=*/true);
}

Routine ManoDiamante::RoutineRitorna(bool piano) {
    isRitornando = true;
    const float tempo = piano ? velocitaRitornaPiano : velocitaRitorna;
    VelmoTween::MuoviY(mano, posizioneManoIniziale.y, tempo)
        ->SetCurvaAnimazione(piano ? curvaAnimazioneRitornaPiano : curvaAnimazioneRitorna);
    co_await realSeconds(tempo);
    isRitornando = false;
}

}  // namespace brenvale::diamond_heist
