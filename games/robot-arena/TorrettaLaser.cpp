/*
 * Switches a beam on and off through two coroutines that start clips, sounds and shaking in step.
 * isAcceso changes near the end of each, so Spegni does nothing until the beam is fully out.
 */
#include "games/robot-arena/TorrettaLaser.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kWarningSeconds = 0.8F;
constexpr float kLingerSeconds = 0.1F;

}  // namespace

void TorrettaLaser::Accendi() {
    if (!isAcceso && !isAnimating) startRoutine(Accensione());
}

void TorrettaLaser::Spegni() {
    if (isAcceso && !isAnimating) startRoutine(Spegnimento());
}

Routine TorrettaLaser::Accensione() {
    isAnimating = true;
    co_await seconds(kWarningSeconds);
    animazione->play(animazioneEntrata);
    shaker->Attiva();
    particelle->play();
    Play(suonoShot);
    VelmoTween::Audio(suonoLoop, 1, velocitaAccensione);
    // Waiting for the clip's own length ties the state to the picture: a clip of 0.5 seconds makes
    // the turret count as on 1.3 seconds after the start.
    const float clipSeconds = animazione->length(animazioneEntrata);
    co_await seconds(clipSeconds);
    isAcceso = true;
    isAnimating = false;
}

Routine TorrettaLaser::Spegnimento() {
    isAnimating = true;
    animazione->play(animazioneUscita);
    VelmoTween::Audio(suonoLoop, 0, velocitaAccensione);
    Play(suonoRicarica);
    co_await seconds(velocitaAccensione);
    // The first wait lets the hum fade out before the shaking stops. At the default of 0.2
    // seconds, both waits together take 0.4.
    shaker->Disattiva();
    co_await seconds(velocitaAccensione);
    // Cleared before the turret is given back, because Accendi refuses a turret that still counts
    // as on when it is next used.
    isAcceso = false;
    isAnimating = false;
    co_await seconds(kLingerSeconds);
    TransizioneExtensionMethod::Scompari(node());
}

}  // namespace brenvale::robot_arena
