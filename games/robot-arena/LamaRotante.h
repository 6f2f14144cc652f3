#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace brenvale::robot_arena {

class ControllerRobotArena;

/// A pooled saw that unfolds from the floor and spins up, and at the round's end does the reverse.
class LamaRotante : public Component {
public:
    enum class TipoLamaRotante { AltoSinistra, AltoDestra, BassoSinistra, BassoDestra, Centrale };

    /// The shadows of the blade and its bolt, which keep this offset from it.
    Vec3 offsetOmbra;
    Ref<Node> ombra;
    Ref<Node> ombraBullone;
    /// The part that grows and shrinks, and its shadow.
    Ref<Node> lame;
    Ref<Node> ombraLame;
    /// The spin at full speed, in degrees a second; above 0.
    float velocitaMassima = 1;
    /// Seconds to grow or shrink, and to spin up or down; more gives more warning.
    float velocitaUscitaLame = 0;
    float velocitaInizioRotazione = 0;
    AudioClip suonoEstrazione;
    Ref<AudioPlayer> suonoGirata;

    /// Its spin now, in degrees a second.
    float velocita = 0;
    /// While it rises or retreats, Compari and Scompari are ignored.
    bool isAnimating = false;

    void Inizializza(const ControllerRobotArena& controller);
    void Compari();
    void Scompari();
    static bool IsPlaying() { return true; }

    void onFrame() override;

private:
    Routine Sali();
    Routine Rientra();
    /// Each starts a tween and gives the wait for it.
    Wait ScalaLame(float scala);
    Wait CambiaVelocita(float da, float a, Curve curva);
};

}  // namespace brenvale::robot_arena
