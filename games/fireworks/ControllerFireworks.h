#pragma once

#include <vector>

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/ControllerLivello.h"

namespace brenvale::fireworks {

class FireworkPowerUp;
class GirandolaRazzi;

/// Two wheels of rockets face each other, red's at the foot and blue's at the top, each with a wall behind
/// it. A rocket in a wall costs that side a life, and a side with none left loses. The wheels spin together
/// at a speed that changes every few seconds, and now and then a power-up shows in the field.
class ControllerFireworks : public ControllerLivello {
public:
    // Set by the tree.
    /// Each side's lives at the start. More makes a longer match.
    int viteIniziali = 1;
    /// Seconds without a power-up after which one shows. Larger makes dragons rarer.
    float sogliaPowerUp = 10;
    /// Seconds between two changes of the wheels' speed. Larger keeps a speed for longer.
    float sogliaCambioVelocita = 5;
    /// Degrees a second, the wheels' speeds to pick from; a negative one turns them the other way. Faster
    /// makes a shot harder to time. Not empty.
    std::vector<float> velocitaCasualiGirandole{400, 800};
    Ref<FireworkPowerUp> powerUp;
    Ref<GirandolaRazzi> girandolaRossa;
    Ref<GirandolaRazzi> girandolaBlu;

    // The state of the match.
    /// Degrees a second, the wheels' common speed, driven by tweens.
    float velocitaGirandole = 800;
    /// Seconds toward the next change of speed, and without a power-up in play.
    float timerVelocita = 0;
    float timerPowerUp = 0;

    void Avvio() override;
    void onFrame() override;

    void ApplicaRotazione() const;
    void SpawnaPowerUp() const;
    /// Takes a life from the side, with no victory check.
    void Danno(Giocatore giocatore);

private:
    void VaiAVelocita(float da, float a, float secondi);

    TweenRef tweenVelocita_;
};

}  // namespace brenvale::fireworks
