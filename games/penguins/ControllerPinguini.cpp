/*
 * Runs the match from its frame loop: a timer counts up to a drawn wait, then a pooled fish is
 * thrown from the hole to a random landing point. The waits move from one range to another as play
 * time passes. The list of fish scripts, filled once the pool is ready, serves the throws, the
 * spacing of landings and the search for food.
 */
#include "games/penguins/ControllerPinguini.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"
#include "engine/math/Random.h"
#include "games/penguins/PescePinguni.h"
#include "games/penguins/Pinguino.h"

namespace brenvale::penguins {
namespace {

constexpr float kFirstWait = 3;
constexpr float kFlightSeconds = 1;
constexpr float kFishSpacing = 2;
constexpr int kTriesForSpacing = 100;
constexpr int kDrawsOutsideHole = 30;
constexpr float kPitchSpread = 0.05F;

}  // namespace

void ControllerPinguini::Inizializza() {
    ControllerLivello::Inizializza();
    giocatoreBlu->Inizializza(CPU);
    // Red is a person in every mode; only blue can be the computer.
    giocatoreRosso->Inizializza(/*cpu=*/false);
    sogliaLanciaPesce = kFirstWait;
    areaDiGioco.Aggiorna();
}

void ControllerPinguini::Vittoria(Giocatore giocatore, float /*tempoAttesa*/) {
    ControllerLivello::Vittoria(giocatore, 0);
    giocatoreRosso->Blocca();
    giocatoreBlu->Blocca();
}

void ControllerPinguini::PoolInizializzato() {
    listaPesci.clear();
    for (const Ref<Node>& copy : poolPesci->oggettiPool) listaPesci.push_back(copy->get<PescePinguni>());
}

// Matches by the node's address and gives a null reference when the node is not one of the listed
// fish.
Ref<PescePinguni> ControllerPinguini::PrendiScriptPesce(Ref<Node> oggetto) const {
    const auto found =
        std::ranges::find(listaPesci, oggetto.get(), [](const auto& fish) { return &fish->node(); });
    return found != listaPesci.end() ? *found : Ref<PescePinguni>();
}

// Gives a null reference when no fish can be eaten; of two equally near, the first in the list
// wins.
Ref<PescePinguni> ControllerPinguini::PrendiPesceEdibilePiuVicino(Vec3 posizione) const {
    Ref<PescePinguni> nearest;
    float least = kInfinity;
    for (const Ref<PescePinguni>& fish : listaPesci) {
        const float gap = distance(fish->node().position(), posizione);
        if (!fish->isEdibile || gap >= least) continue;
        nearest = fish;
        least = gap;
    }
    return nearest;
}

void ControllerPinguini::PescePreso(Ref<PescePinguni> /*pesce*/) const {
    if (CPU) giocatoreBlu->TogliBersaglio();
}

void ControllerPinguini::onFrame() {
    if (vinto) return;
    tempoDiGioco += Time::delta();
    // With tempoGiocoPerPesciMassimi at 20, ten seconds of play give a range halfway between the
    // two.
    intervalloSogliaLanciaPesce = lerp(intervalloSogliaLanciaPesceMinimo, intervalloSogliaLanciaPesceMassimo,
                                       tempoDiGioco / tempoGiocoPerPesciMassimi);
    if (!inizializzato) return;
    if (timerLanciaPesce < sogliaLanciaPesce) {
        timerLanciaPesce += Time::delta();
        return;
    }
    LanciaFuoriPesce();
    sogliaLanciaPesce = Random::range(intervalloSogliaLanciaPesce.x, intervalloSogliaLanciaPesce.y);
    timerLanciaPesce = 0;
}

void ControllerPinguini::LanciaFuoriPesce() {
    const Ref<Node> copy = poolPesci->Instantiate(node().position(), Quat::identity());
    // Without a copy from the pool this throw is skipped, and the caller still starts a new wait.
    if (!copy) return;
    PrendiScriptPesce(copy)->Lancia(EstraiPuntoDiArrivo(), kFlightSeconds, this);
    Play(souniSchizzo, 1, kPitchSpread);
    particelleSchizzo->play();
}

Vec3 ControllerPinguini::EstraiPuntoDiArrivo() const {
    // Only fish that can be eaten now keep others at a distance.
    std::vector<Vec3> landed;
    for (const Ref<PescePinguni>& fish : listaPesci) {
        if (fish->isEdibile) landed.push_back(fish->node().position());
    }
    Vec3 point;
    // Draws again while the point lies within raggioBuco of the hole; after 30 draws the last
    // point stands.
    for (int draw = 0; draw < kDrawsOutsideHole; ++draw) {
        point = VelmoFramework::RandomInsideBox(landed, kFishSpacing, areaDiGioco, kTriesForSpacing);
        if (distance(point, node().position()) >= raggioBuco) break;
    }
    return point.withZ(0);
}

}  // namespace brenvale::penguins
