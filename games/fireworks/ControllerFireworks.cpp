/*
 * Runs the match clock for the two wheels, which share one speed. A tween moves that speed, and
 * each frame copies it to both wheels after the timers have had their turn to start a power-up or
 * a new change of speed. Scores begin at the number of lives and go down with damage.
 */
#include "games/fireworks/ControllerFireworks.h"

#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/fireworks/FireworkPowerUp.h"
#include "games/fireworks/GirandolaRazzi.h"

namespace brenvale::fireworks {
namespace {

/// Degrees a second and seconds: the wheels' opening spin-up.
constexpr float kVelocitaIniziale = 800;
constexpr float kSecondiAvvio = 2;
/// Seconds that a change of speed takes.
constexpr float kSecondiCambio = 1;

}  // namespace

void ControllerFireworks::Avvio() {
    ControllerLivello::Avvio();
    velocitaGirandole = 0;
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        (IsRosso(side) ? punteggioRosso : punteggioBlu) = viteIniziali;
        controller->Punto(side, viteIniziali, /*lampeggia=*/true);
    }
    if (GiocaCPU(Giocatore::BLU)) girandolaBlu->InizializzaCPU();
    // Gives the wheels the zero speed at once, without waiting for the first frame.
    ApplicaRotazione();
    VaiAVelocita(0, kVelocitaIniziale, kSecondiAvvio);
}

void ControllerFireworks::onFrame() {
    timerVelocita += Time::delta();
    // The timer stands still while a power-up is active, so the next interval does not run during
    // it.
    if (!powerUp->isAttivo) timerPowerUp += Time::delta();
    if (timerPowerUp >= sogliaPowerUp && !powerUp->isAttivo) {
        SpawnaPowerUp();
        timerPowerUp = 0;
    }
    // The remainder is always below the threshold, so a long frame causes one change, not several:
    // with a threshold of 5, a timer at 12 drops to 2. The test for zero keeps fmod from dividing
    // by it.
    while (sogliaCambioVelocita > 0 && timerVelocita >= sogliaCambioVelocita) {
        timerVelocita = std::fmod(timerVelocita, sogliaCambioVelocita);
        const int scelta = Random::range(0, static_cast<int>(velocitaCasualiGirandole.size()));
        VaiAVelocita(velocitaGirandole, velocitaCasualiGirandole.at(static_cast<std::size_t>(scelta)),
                     kSecondiCambio);
    }
    ApplicaRotazione();
}

void ControllerFireworks::ApplicaRotazione() const {
    girandolaRossa->velocitaGirandola = velocitaGirandole;
    girandolaBlu->velocitaGirandola = velocitaGirandole;
}

void ControllerFireworks::SpawnaPowerUp() const {
    powerUp->Attiva();
}

void ControllerFireworks::Danno(Giocatore giocatore) {
    DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
}

void ControllerFireworks::VaiAVelocita(float da, float a, float secondi) {
    // A change that starts while another runs takes over from it, so that two never pull against each other.
    if (tweenVelocita_) VelmoTween::Cancella(tweenVelocita_);
    tweenVelocita_ = VelmoTween::Valore(node(), da, a, secondi);
    // Only the shared speed is written here; the wheels receive it through ApplicaRotazione.
    tweenVelocita_->SetOnUpdate([this](float valore) { velocitaGirandole = valore; });
}

}  // namespace brenvale::fireworks
