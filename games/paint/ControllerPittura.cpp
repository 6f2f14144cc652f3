/*
 * Counts a match down in whole seconds, scoring the floor at each tick and naming the winner at
 * zero. `Avvio` sets and shows the clock, but nothing moves until `Inizializza` raises
 * `matchInCorso`. From then on `onFrame` drives everything: the clock first, then the end of the
 * match, then the wait for the next power-up.
 */
#include "games/paint/ControllerPittura.h"

#include <algorithm>
#include <array>
#include <string>

#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "games/paint/PitturaPowerUp.h"

namespace brenvale::paint {
namespace {

constexpr int kLastSecondWithPowerUps = 3;
constexpr float kClearOfRollers = 3;
constexpr int kTriesForClearSpot = 100;
constexpr float kSpeedBelow = 0.33F;
constexpr float kBombAbove = 0.66F;

// One draw settles the type: 0.2 gives `Velocita`, 0.5 `Ingrandimento` and 0.8 `Bomba`, so the
// three come up about equally often.
PitturaPowerUp::TipoPowerUp EstraiTipo() {
    using enum PitturaPowerUp::TipoPowerUp;
    const float draw = Random::value();
    if (draw < kSpeedBelow) return Velocita;
    return draw > kBombAbove ? Bomba : Ingrandimento;
}

}  // namespace

void ControllerPittura::Avvio() {
    ControllerLivello::Avvio();
    timerMatch = truncateToInt(durataPartita);
    MostraSecondi();
    difficolta = difficoltaCalcolata;
}

void ControllerPittura::Inizializza() {
    ControllerLivello::Inizializza();
    matchInCorso = true;
    GeneraTempoPowerUp();
    boxPowerUp.Aggiorna();
}

void ControllerPittura::GeneraTempoPowerUp() {
    sogliaTempoPowerUp = Random::range(limitiSogliaTempoPowerUp.x, limitiSogliaTempoPowerUp.y);
}

void ControllerPittura::CompariPowerUp() {
    const std::array rollers{rulloBlu->position(), rulloRosso->position()};
    const Vec3 spot =
        VelmoFramework::RandomInsideBox(rollers, kClearOfRollers, boxPowerUp, kTriesForClearSpot);
    powerUp->node().setPosition(spot.withZ(0));
    timerPowerUp = 0;
    // Draws a fresh wait each time, so the gaps between power-ups vary within the limits.
    GeneraTempoPowerUp();
    TransizioneExtensionMethod::Appari(powerUp->node());
    powerUp->attivo = true;
    powerUp->Crea(EstraiTipo());
    powerUpInCampo = true;
}

void ControllerPittura::ControllaColori() {
    punteggioRosso = Percentuale(coloreRosso);
    punteggioBlu = Percentuale(coloreBlu);
    controller->Punto(Giocatore::ROSSO, punteggioRosso, /*lampeggia=*/false);
    controller->Punto(Giocatore::BLU, punteggioBlu, /*lampeggia=*/false);
}

void ControllerPittura::onFrame() {
    if (!matchInCorso) return;
    AvanzaOrologio();
    if (timerMatch <= kSecondiFinali) scrittaSecondi->setAlign(TextAlign::Center).node().setPosition({});
    if (timerMatch <= 0) ConcludiMatch();
    // Tested after the end of the match: at zero seconds it fails, so no power-up appears in the
    // closing frame.
    if (timerMatch >= kLastSecondWithPowerUps && !powerUpInCampo) AttendiPowerUp();
}

void ControllerPittura::AvanzaOrologio() {
    timerAggiornamento += Time::delta();
    if (timerAggiornamento < 1) return;
    ControllaColori();
    // Starts again from zero, so a single long frame takes off one second at most.
    timerAggiornamento = 0;
    --timerMatch;
    MostraSecondi();
}

void ControllerPittura::MostraSecondi() const {
    scrittaSecondi->setText(std::to_string(std::max(timerMatch, 0)));
}

void ControllerPittura::ConcludiMatch() {
    ControllaColori();
    Vittoria(GetGiocatoreConPunteggioMaggiore());
    matchInCorso = false;
    canTap = false;
}

void ControllerPittura::AttendiPowerUp() {
    // Runs only while no power-up is out, so time spent with one on the floor doesn't count toward
    // the next.
    if (timerPowerUp < sogliaTempoPowerUp) {
        timerPowerUp += Time::delta();
    } else {
        CompariPowerUp();
    }
}

int ControllerPittura::Percentuale(Color colore) const {
    // The fraction is dropped, so shares of 0.459 and 0.451 both score 45 and tie.
    return truncateToInt(100 * scriptCheDisegna->PercentualeColore(colore, tolleranza, /*ancheAlfa=*/false));
}

}  // namespace brenvale::paint
