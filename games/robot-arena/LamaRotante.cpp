/*
 * Runs a blade's rise and retreat as two coroutines, which isAnimating keeps from starting while
 * either is moving it. Sali unfolds and then spins up, Rientra spins down and then folds, and both
 * change velocita through a tween. onFrame reads that one value for the turning and for the
 * loudness of the spin sound, so the two stay matched.
 */
#include "games/robot-arena/LamaRotante.h"

#include <utility>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kWarningSeconds = 0.3F;
constexpr float kLingerSeconds = 0.1F;
constexpr float kRetreatPitch = 0.95F;

}  // namespace

// A reused blade may still carry the state of an earlier round, so scale and spin go back to zero
// before the rise begins.
void LamaRotante::Inizializza(const ControllerRobotArena& /*controller*/) {
    lame->setLocalScale({});
    ombraLame->setLocalScale({});
    velocita = 0;
    Compari();
}

void LamaRotante::Compari() {
    if (!isAnimating) startRoutine(Sali());
}

void LamaRotante::Scompari() {
    if (!isAnimating) startRoutine(Rientra());
}

void LamaRotante::onFrame() {
    // Placed in world space each frame, because an offset local to the turning node would circle
    // round with it.
    ombra->setPosition(node().position() + offsetOmbra);
    ombraBullone->setPosition(node().position() + offsetOmbra);
    node().rotateLocal({0, 0, velocita * Time::delta()});
    suonoGirata->setVolume(velocita / velocitaMassima);
}

Routine LamaRotante::Sali() {
    isAnimating = true;
    co_await seconds(kWarningSeconds);
    Play(suonoEstrazione);
    co_await ScalaLame(1);
    const Wait spinUp = CambiaVelocita(0, velocitaMassima, CurvaAnimazione::Esponenziale());
    co_await spinUp;
    isAnimating = false;
}

Routine LamaRotante::Rientra() {
    isAnimating = true;
    // The tween can start from full speed, since Scompari is ignored until Sali has finished
    // spinning up.
    const Wait spinDown = CambiaVelocita(velocitaMassima, 0, CurvaAnimazione::Logaritmica());
    co_await spinDown;
    Play(suonoEstrazione, kRetreatPitch);
    co_await ScalaLame(0);
    isAnimating = false;
    co_await seconds(kLingerSeconds);
    TransizioneExtensionMethod::Scompari(node());
}

Wait LamaRotante::ScalaLame(float scala) {
    VelmoTween::Scala(lame, scala, velocitaUscitaLame);
    VelmoTween::Scala(ombraLame, scala, velocitaUscitaLame);
    // The two tweens run side by side for the same time, so one wait covers both.
    return seconds(velocitaUscitaLame);
}

Wait LamaRotante::CambiaVelocita(float da, float a, Curve curva) {
    VelmoTween::Valore(node(), da, a, velocitaInizioRotazione)
        ->SetCurvaAnimazione(std::move(curva))
        .SetOnUpdate(this, [this](float valore) { velocita = valore; });
    return seconds(velocitaInizioRotazione);
}

}  // namespace brenvale::robot_arena
