#pragma once

#include <array>

#include "app/match/ControllerLivello.h"
#include "engine/physics2d/Body2D.h"
#include "games/pinball/BraccioPinball.h"

namespace brenvale::pinball {

/// Makes the ball fall toward the nearer end, counts the points, serves, and works the computer's flippers.
class ControllerPinball : public ControllerLivello {
public:
    /// Left and right are the screen's.
    enum Braccio { kRossoSinistro, kRossoDestro, kBluSinistro, kBluDestro, kNumeroBracci };

    /// The four flippers, in the order of Braccio.
    std::array<Ref<BraccioPinball>, kNumeroBracci> bracciPinball;
    /// Kinematic until play opens. Its node carries a trail.
    Ref<Body2D> pallina;
    Ref<Node> ombraPallina;
    /// Its y is the upper goal line, and the lower one mirrors it.
    Ref<Node> limitePorta;
    /// The computer flips at a ball beyond this y, and holds the flipper up while the ball is near it. So it
    /// must lie well beyond any place where a raised flipper can cradle the ball.
    Ref<Node> limiteCPU;
    /// Hidden at first, and shown once, `sogliaTimerBumper` seconds after the first frame.
    Ref<Node> bumper;
    /// In seconds; more keeps the table bare for longer.
    float sogliaTimerBumper = 0;
    AudioClip suonoPerso;

    /// As of the last frame.
    Vec2 posizionePallina;

    void Avvio() override;
    void Inizializza() override;
    void AppariBumper();
    /// The flippers answer at any time, during the countdown too.
    void PremiBraccio(int indice);
    void LasciaBraccio(int indice);
    void Punto(Giocatore giocatore);
    void ResettaPallina();

    void onFrame() override;
    void onPhysicsStep() override;

private:
    void MuoviOmbra() const;
    void ControllaPorte();
};

}  // namespace brenvale::pinball
