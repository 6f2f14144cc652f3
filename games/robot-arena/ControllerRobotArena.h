#pragma once

#include <array>
#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/ControllerLivello.h"
#include "games/robot-arena/LamaRotante.h"
#include "games/robot-arena/TorrettaCannone.h"
#include "games/robot-arena/TorrettaLaser.h"

namespace brenvale::robot_arena {

class Robot;

/// Alternates pauses with rounds of randomly placed hazards. The two scores are the robots' life.
class ControllerRobotArena : public ControllerLivello {
public:
    struct SafeZone {
        /// No blade was placed here this round. Turrets are not taken into account.
        bool sicura = false;
        Ref<Node> posizione;
    };

    /// The shortest and the longest round with blades out, and pause between rounds, in seconds, drawn each
    /// time; more makes the arena change less often.
    float durataRoundMinima = 3.5F;
    float durataRoundMassima = 6;
    float durataPausaMinima = 2;
    float durataPausaMassima = 3;
    Ref<Robot> robotRosso;
    Ref<Robot> robotBlu;
    /// A hazard for which its pool has no copy is left out of the round.
    Ref<PoolSystem> poolLameRotanti;
    Ref<PoolSystem> poolLaser;
    Ref<PoolSystem> poolCannoni;
    Ref<Node> posizioneLamaRotanteAltoSinistra;
    Ref<Node> posizioneLamaRotanteAltoDestra;
    Ref<Node> posizioneLamaRotanteBassoSinistra;
    Ref<Node> posizioneLamaRotanteBassoDestra;
    Ref<Node> posizioneLamaRotanteCentrale;
    Ref<Node> posizioneTorrettaAltoSinistra;
    Ref<Node> posizioneTorrettaAltoDestra;
    Ref<Node> posizioneTorrettaBassoSinistra;
    Ref<Node> posizioneTorrettaBassoDestra;
    Ref<Node> rotazioneTorrettaLookUp;
    Ref<Node> rotazioneTorrettaLookDown;
    Ref<Node> rotazioneTorrettaLookDownRight;
    Ref<Node> rotazioneTorrettaLookUpRight;
    Ref<Node> rotazioneTorrettaLookUpLeft;
    Ref<Node> rotazioneTorrettaLookDownLeft;
    /// Top left, top right, bottom right, bottom left, centre.
    std::array<SafeZone, 5> listaSafeZone;

    /// Stays true while the hazards retreat.
    bool roundAttivo = false;
    bool isFinendoRound = false;
    float timerRound = 0;
    float sogliaRound = 0;
    float timerPausaRound = 0;
    float sogliaPausaRound = 0;

    void Avvio() override;
    void IniziaRound();
    void FinisciRound();

    void SpawnaLameRotanti();
    void SpawnaLaser();
    void SpawnaCannoni();
    /// Also marks the spot's zone unsafe.
    void CreaLama(LamaRotante::TipoLamaRotante tipo);
    void CreaLaser(TorrettaLaser::TipoLaser tipo);
    void CreaCannone(TorrettaLaser::TipoLaser tipo);

    Vec3 PosizioneLama(LamaRotante::TipoLamaRotante tipo) const;
    Vec3 PosizioneLaser(TorrettaLaser::TipoLaser tipo) const;
    Quat RotazioneTorretta(TorrettaLaser::TipoLaser tipo) const;

    std::vector<Ref<LamaRotante>> PrendiLameRotantiAttive() const;
    std::vector<Ref<TorrettaLaser>> PrendiLaserAttivi() const;
    std::vector<Ref<TorrettaCannone>> PrendiCannoniAttivi() const;

    static bool IsPlaying() { return true; }

    void onFrame() override;

private:
    void AvanzaRound();
    void AvanzaPausa();
    Routine RitiraPericoli();
};

}  // namespace brenvale::robot_arena
