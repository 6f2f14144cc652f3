#pragma once

#include "VelmoFramework/Scripts/motion/SquashStretch.h"
#include "games/robot-arena/TorrettaLaser.h"

namespace brenvale::robot_arena {

/// A pooled turret that fires along its up axis at a steady pace.
class TorrettaCannone : public Component {
public:
    /// Seconds between shots; more makes a slower cannon.
    float sogliaSparo = 0;
    Ref<Node> modelloProiettile;
    Ref<SquashStretch> squash;
    Ref<Node> boccaCannone;
    AudioClip suonoCannone;

    /// Seconds since its last shot, and whether it is on.
    float timerSparo = 0;
    bool isAcceso = false;
    /// While it switches, Accendi and Spegni are ignored.
    bool isAnimando = false;

    void Inizializza(const ControllerRobotArena& controller, TorrettaLaser::TipoLaser tipo);
    void Accendi();
    /// Stops firing at once, and ends by giving the turret back to its pool.
    void Spegni();
    void Spara() const;
    static bool IsPlaying() { return true; }

    void onFrame() override;

private:
    Routine Accensione();
    Routine Spegnimento();
};

}  // namespace brenvale::robot_arena
