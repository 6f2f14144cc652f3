#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/content/kit/particles.h"
#include "app/match/ControllerLivello.h"
#include "engine/render/Camera.h"
#include "games/money-grab/Trascinabile.h"

namespace brenvale::money_grab {

class Cassaforte;
class RampinoRubasoldi;

/// Coins and banknotes show up one at a time on the table, and each side drags them into its own safe: 1
/// point for a coin, 3 for a banknote. Both sides may tug at one piece, and a banknote pulled too far apart
/// tears. Against the computer, blue throws a claw at some of the money as it shows up.
class ControllerRubasoldi : public ControllerLivello {
public:
    // Set by the tree.
    /// The most grabs the computer holds at once, at each level; more lets it go after more money.
    int rampiniMassimiEasyModeCPU = 0;
    int rampiniMassimiMediumModeCPU = 0;
    int rampiniMassimiHardModeCPU = 0;
    /// Seconds the computer takes to throw its claw at a piece that shows up, the shortest and the longest,
    /// at each level. Larger leaves the players longer to take it first.
    Vec2 intervalloTempoReazioneEasyCPU{0, 0};
    Vec2 intervalloTempoReazioneMediumCPU{0, 0};
    Vec2 intervalloTempoReazioneHardCPU{0, 0};
    /// Turns the fingers' points of the screen into the table's.
    Ref<Camera> telecamera;
    Ref<PoolSystem> poolRampini;
    /// The claw of every copy of the pool, in its order; PrendiRampini fills it once the pool has made them.
    std::vector<Ref<RampinoRubasoldi>> rampini;
    /// The stored coin and banknote, kept inactive, and the parent of the money made from them.
    Ref<Node> modelloMoneta;
    Ref<Node> modelloBanconota;
    Ref<Node> containerSoldi;
    /// Money shows up between the x of these two points.
    Ref<Node> latoSinistro;
    Ref<Node> latoDestro;
    /// Plays where a piece shows up.
    Ref<ParticleEmitter> particellaSpawn;
    /// Seconds between one piece and the next; more makes a slower, longer match.
    float sogliaSpawn = 5;
    Ref<Cassaforte> cassaforteRossa;
    Ref<Cassaforte> cassaforteBlu;

    // The state of the match.
    /// Fingers holding money, and the computer's grabs.
    std::vector<ToccoRef> listaTocchiPresenti;
    std::vector<Trascinabile::ToccoCPURef> listaTocchiCPUPresenti;
    /// Pieces from the start of their showing up until they are banked or torn.
    int moneteInGioco = 0;
    bool isSpawning = false;
    /// Seconds since the last piece.
    float timerSpawn = 0;

    void SpawnaOggetto();
    void AggiungiTocco(const Tocco& tocco);
    void AggiungiTocco(const Trascinabile::ToccoCPURef& tocco);
    void RimuoviTocco(const Tocco& tocco);
    void RimuoviTocco(const Trascinabile::ToccoCPURef& tocco);
    /// The first claw that shows the grab; null when none does.
    Ref<RampinoRubasoldi> TrovaRampinoConToccoAssociato(const Tocco& tocco) const;
    Ref<RampinoRubasoldi> TrovaRampinoConToccoAssociato(const Trascinabile::ToccoCPURef& tocco) const;
    /// Money banked in the side's safe.
    void Punto(Giocatore giocatore, int punti);
    void PrendiCPU(Trascinabile& soldo);
    int PrendiRampiniMassimiCPU() const;
    Vec2 PrendiIntervalloTempoReazioneCPU() const;
    /// Collects the claws of the pool's copies, once it has made them.
    void PrendiRampini();

    void onFrame() override;

private:
    Routine Spawn();
    /// A claw from the pool at the origin; null when the pool has none to give.
    Ref<RampinoRubasoldi> NuovoRampino() const;
};

}  // namespace brenvale::money_grab
