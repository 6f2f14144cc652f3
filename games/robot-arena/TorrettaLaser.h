#pragma once

#include <string>

#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::robot_arena {

class ControllerRobotArena;

/// A pooled turret whose beam is drawn out and withdrawn by two clips.
class TorrettaLaser : public Component {
public:
    /// A post and an aim, for cannons too.
    enum class TipoLaser {
        MovibileAlto,
        MovibileBasso,
        DiagonaleAlto,
        DiagonaleBasso,
        DiagonaleAltoDestra,
        DiagonaleBassoDestra,
        CentroAlto,
        CentroBasso,
    };

    /// Seconds for the hum to fade in or out.
    float velocitaAccensione = 0.2F;
    Ref<ClipPlayer> animazione;
    std::string animazioneEntrata;
    std::string animazioneUscita;
    Ref<Shaker> shaker;
    Ref<ParticleEmitter> particelle;
    AudioClip suonoShot;
    Ref<AudioPlayer> suonoLoop;
    AudioClip suonoRicarica;

    /// It is on.
    bool isAcceso = false;
    /// While it switches, Accendi and Spegni are ignored.
    bool isAnimating = false;

    void Inizializza(const ControllerRobotArena& /*controller*/, TipoLaser /*tipo*/) { Accendi(); }
    void Accendi();
    /// Ends by giving the turret back to its pool.
    void Spegni();
    static bool IsPlaying() { return true; }

    void onEnable() override { animazione->rewind(); }

private:
    Routine Accensione();
    Routine Spegnimento();
};

}  // namespace brenvale::robot_arena
