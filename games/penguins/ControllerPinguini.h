#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::penguins {

class PescePinguni;
class Pinguino;

/// Throws fish out of the hole, which lies at its own position, faster and faster until a side has won.
class ControllerPinguini : public ControllerLivello {
public:
    /// The two penguins.
    Ref<Pinguino> giocatoreRosso;
    Ref<Pinguino> giocatoreBlu;
    /// In world units: no fish lands closer to the middle of the hole. More keeps fish further from it.
    float raggioBuco = 3;
    /// Seconds over which the wait between throws goes from its first range to its last; more keeps the
    /// early, slower throwing for longer.
    float tempoGiocoPerPesciMassimi = 20;
    /// Where a penguin sinks, and its splash.
    Ref<ParticleEmitter> spruzzoBuco;
    /// It must not grow: a later copy would be missing from `listaPesci`.
    Ref<PoolSystem> poolPesci;
    std::vector<AudioClip> souniSchizzo;
    Ref<ParticleEmitter> particelleSchizzo;
    /// The shortest and the longest wait between throws, in seconds, at first and at last; more throws fewer
    /// fish.
    Vec2 intervalloSogliaLanciaPesceMinimo;
    Vec2 intervalloSogliaLanciaPesceMassimo;
    /// Where fish land.
    Box areaDiGioco;

    /// The range, in seconds, of the wait for the next fish, as the scores set it; the wait drawn from it;
    /// and the seconds counted towards it.
    Vec2 intervalloSogliaLanciaPesce;
    float sogliaLanciaPesce = 0;
    float timerLanciaPesce = 0;
    /// Seconds since the first frame, the countdown included.
    float tempoDiGioco = 0;
    std::vector<Ref<PescePinguni>> listaPesci;

    void Inizializza() override;
    /// Never waits.
    void Vittoria(Giocatore giocatore, float tempoAttesa = 0) override;

    void PoolInizializzato();
    Ref<PescePinguni> PrendiScriptPesce(Ref<Node> oggetto) const;
    Ref<PescePinguni> PrendiPesceEdibilePiuVicino(Vec3 posizione) const;
    /// Whoever ate it, the computer thinks again.
    void PescePreso(Ref<PescePinguni> pesce) const;
    void LanciaFuoriPesce();

    void onFrame() override;

private:
    Vec3 EstraiPuntoDiArrivo() const;
};

}  // namespace brenvale::penguins
