/*
 * Fires a cannon at a steady pace between two coroutines that switch it on and off. onFrame counts
 * towards the next shot while isAcceso holds; Accensione sets that flag after its delay, and
 * Spegnimento clears it before its own.
 */
#include "games/robot-arena/TorrettaCannone.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kSwitchSeconds = 0.5F;

}  // namespace

void TorrettaCannone::Inizializza(const ControllerRobotArena& /*controller*/,
                                  TorrettaLaser::TipoLaser /*tipo*/) {
    // A reused turret starts its count again, so the first shot comes 0.5 seconds plus a whole
    // sogliaSparo after the switch-on begins.
    isAcceso = false;
    timerSparo = 0;
    Accendi();
}

void TorrettaCannone::Accendi() {
    if (!isAnimando) startRoutine(Accensione());
}

void TorrettaCannone::Spegni() {
    if (!isAnimando) startRoutine(Spegnimento());
}

void TorrettaCannone::Spara() const {
    squash->PlayOneShot();
    Play(suonoCannone);
    // The copy takes the turret's rotation, which fixes its line of flight, and becomes the
    // turret's sibling, so it does not hang on a turret that may leave first.
    modelloProiettile->copy(boccaCannone->position(), node().rotation(), node().parent()).setActive(true);
}

void TorrettaCannone::onFrame() {
    if (!isAcceso) return;
    timerSparo += Time::delta();
    if (timerSparo < sogliaSparo) return;
    Spara();
    // Keeps the overshoot so that the pace does not slip: with sogliaSparo 1, a timer at 1.02 goes
    // on from 0.02. One at 2.3 fires once and goes on from 0.3.
    timerSparo = repeat(timerSparo, sogliaSparo);
}

Routine TorrettaCannone::Accensione() {
    isAnimando = true;
    co_await seconds(kSwitchSeconds);
    isAcceso = true;
    isAnimando = false;
}

Routine TorrettaCannone::Spegnimento() {
    isAnimando = true;
    isAcceso = false;
    co_await seconds(kSwitchSeconds);
    TransizioneExtensionMethod::Scompari(node());
    isAnimando = false;
}

}  // namespace brenvale::robot_arena
