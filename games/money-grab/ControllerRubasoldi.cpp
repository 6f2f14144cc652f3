/*
 * Keeps money coming onto the table, tracks who is pulling at it and closes the safes once a score
 * call reports true. The count moneteInGioco links these jobs: Spawn raises it, Punto and a
 * tearing banknote lower it, and onFrame waits while it is too high. Trascinabile reports a grab
 * through AggiungiTocco and its end through RimuoviTocco, and looks up the claw in between to move
 * it. Those lookups walk rampini, so PrendiRampini has to run after the pool has made its copies
 * and before claws are searched for.
 */
#include "games/money-grab/ControllerRubasoldi.h"

#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "games/money-grab/Cassaforte.h"
#include "games/money-grab/RampinoRubasoldi.h"

namespace brenvale::money_grab {
namespace {

/// More than this many pieces in play and no more show up.
constexpr int kMostPiecesBeforeSpawn = 3;
/// Seconds from a piece's choice to its showing, in which the place glints first.
constexpr float kSpawnDelay = 1;
/// The depth of the band across the table in which money shows up: y within this of the middle.
constexpr float kSpawnHalfDepth = 3;
/// The share of pieces that are banknotes.
constexpr float kBanknoteChance = 0.2F;

template <class Item>
void erase(std::vector<Item>& list, const Item& item) {
    std::erase(list, item);
}

}  // namespace

void ControllerRubasoldi::onFrame() {
    // The timer stands still here rather than restarting. A spawn may begin with 3 pieces in play,
    // so the table can hold 4, and the wait resumes from where it stopped once one leaves.
    if (!canTap || moneteInGioco > kMostPiecesBeforeSpawn) return;
    timerSpawn += Time::delta();
    if (timerSpawn > sogliaSpawn) {
        SpawnaOggetto();
        timerSpawn = 0;
    }
}

void ControllerRubasoldi::SpawnaOggetto() {
    if (!isSpawning) startRoutine(Spawn());
}

Routine ControllerRubasoldi::Spawn() {
    isSpawning = true;
    // Counted before the wait, so that the limit in onFrame already includes a piece that is not
    // showing yet.
    ++moneteInGioco;
    const Vec3 posizione{Random::range(latoSinistro->position().x, latoDestro->position().x),
                         Random::range(-kSpawnHalfDepth, kSpawnHalfDepth), 0};
    const Ref<Node> modello = Random::range(0.F, 1.F) < kBanknoteChance ? modelloBanconota : modelloMoneta;
    const Ref<Node> copia = modello->copy(posizione, Quat::identity(), containerSoldi);
    co_await seconds(kSpawnDelay);
    copia->setActive(true);
    if (particellaSpawn) {
        particellaSpawn->node().setPosition(posizione);
        particellaSpawn->play();
    }
    isSpawning = false;
}

Ref<RampinoRubasoldi> ControllerRubasoldi::NuovoRampino() const {
    const Ref<Node> copia = poolRampini->Istanzia(Vec3{});
    return copia ? copia->get<RampinoRubasoldi>() : Ref<RampinoRubasoldi>{};
}

void ControllerRubasoldi::AggiungiTocco(const Tocco& tocco) {
    listaTocchiPresenti.emplace_back(tocco);
    // A pool with nothing to give costs only the picture: the grab is already listed and still
    // pulls its piece.
    if (const Ref<RampinoRubasoldi> rampino = NuovoRampino()) rampino->AssegnaTocco(tocco);
}

void ControllerRubasoldi::AggiungiTocco(const Trascinabile::ToccoCPURef& tocco) {
    listaTocchiCPUPresenti.push_back(tocco);
    if (const Ref<RampinoRubasoldi> rampino = NuovoRampino()) rampino->AssegnaTocco(tocco);
}

void ControllerRubasoldi::RimuoviTocco(const Tocco& tocco) {
    erase(listaTocchiPresenti, ToccoRef{tocco});
    // Finds nothing when TogliRampiniSuDiMe has hidden the claw first, as for a torn banknote; the
    // list entry is gone either way.
    if (const Ref<RampinoRubasoldi> rampino = TrovaRampinoConToccoAssociato(tocco))
        rampino->node().setActive(false);
}

void ControllerRubasoldi::RimuoviTocco(const Trascinabile::ToccoCPURef& tocco) {
    erase(listaTocchiCPUPresenti, tocco);
    if (const Ref<RampinoRubasoldi> rampino = TrovaRampinoConToccoAssociato(tocco))
        rampino->node().setActive(false);
}

Ref<RampinoRubasoldi> ControllerRubasoldi::TrovaRampinoConToccoAssociato(const Tocco& tocco) const {
    for (const Ref<RampinoRubasoldi>& rampino : rampini) {
        if (rampino->toccoAssociato == tocco) return rampino;
    }
    return {};
}

Ref<RampinoRubasoldi> ControllerRubasoldi::TrovaRampinoConToccoAssociato(
    const Trascinabile::ToccoCPURef& tocco) const {
    for (const Ref<RampinoRubasoldi>& rampino : rampini) {
        // Shared pointers compare by address, so two computer grabs with equal points stay
        // distinct.
        if (rampino->toccoCPUAssociato == tocco) return rampino;
    }
    return {};
}

void ControllerRubasoldi::Punto(Giocatore giocatore, int punti) {
    // A torn banknote lowers the count in StrappaBanconota instead, so a piece must pass through
    // just one of the two, once.
    --moneteInGioco;
    if (AumentaPunteggioGiocatore(giocatore, punti)) {
        cassaforteRossa->node().get<Collider2D>()->setEnabled(false);
        cassaforteBlu->node().get<Collider2D>()->setEnabled(false);
    }
}

void ControllerRubasoldi::PrendiCPU(Trascinabile& soldo) {
    soldo.OnPressCPU();
}

int ControllerRubasoldi::PrendiRampiniMassimiCPU() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Hard: return rampiniMassimiHardModeCPU;
        case Difficolta::Medium: return rampiniMassimiMediumModeCPU;
        // With a limit of 2, a piece that shows up while the computer holds 2 grabs gets no claw
        // thrown at it.
        default: return rampiniMassimiEasyModeCPU;
    }
}

Vec2 ControllerRubasoldi::PrendiIntervalloTempoReazioneCPU() const {
    switch (impostazioneDifficolta) {
        case Difficolta::Hard: return intervalloTempoReazioneHardCPU;
        case Difficolta::Medium: return intervalloTempoReazioneMediumCPU;
        default: return intervalloTempoReazioneEasyCPU;
    }
}

void ControllerRubasoldi::PrendiRampini() {
    rampini.clear();
    for (const Ref<Node>& copia : poolRampini->oggettiPool) {
        if (copia) rampini.push_back(copia->get<RampinoRubasoldi>());
    }
}

}  // namespace brenvale::money_grab
