#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"
#include "app/match/ControllerLivello.h"
#include "app/match/ValoreDifficolta.h"

namespace brenvale::frogs {

class Rana;

/// The pond: it sends insects to their spawn points, one at a time, at random moments, from the first frame
/// on. The frogs keep the score themselves.
class ControllerRane : public ControllerLivello {
public:
    /// One spawn point and the insect that waits there.
    struct PosizioneMosca {
        /// The insect that waits here, if any.
        Ref<Node> mosca;
        /// The spawn point.
        Ref<Node> posizione;
        /// Until the next insect is due, even once the insect here has been eaten.
        bool occupata = false;
    };

    // Set by the tree.
    /// Seconds between two insects, the shortest and the longest; more leaves the pond emptier.
    float sogliaSpawnMinima = 3;
    float sogliaSpawnMassima = 6;
    /// A new insect comes only while at most this many spawn points are taken, so one more can be out; more
    /// fills the pond.
    int moscheMassimeContemporaneamente = 5;
    /// Seconds between two looks of the computer at each level; more makes it slower to seize a line.
    ValoreDifficolta valoreSogliaCPU;
    Ref<Rana> ranaBlu;
    std::vector<Ref<Node>> posizioniSpawnMosca;
    Ref<PoolSystem> poolMosche;
    Ref<PoolSystem> poolLibellule;

    // The state of the pond.
    /// One a spawn point, in the same order.
    std::vector<PosizioneMosca> posizioniMosca;
    /// Seconds since the last insect was due, and until the next one is.
    float timerSpawn = 0;
    float sogliaSpawn = 0;
    /// Draws the spawn points, each once before any comes again.
    RandomizerNonRipete randomizzatore;

    void Avvio() override;
    void ImpostaSogliaSpawn();
    /// An insect at a free spawn point, unless enough are out already.
    void CompariMosca();
    int ContaMosche() const;
    /// Frees the spawn points whose insect has been eaten.
    void SvuotaPosizioniLibere();
    void SpawnaMosca(int indice);

    void onFrame() override;
};

}  // namespace brenvale::frogs
