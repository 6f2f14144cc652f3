#pragma once

#include <vector>

#include "engine/physics2d/Contact2D.h"
#include "games/football/ControllerCalcio.h"

namespace brenvale::football {

/// Flies at the other side's goal from whatever foot touches it, springs off boards and posts, and scores
/// in a net.
class PalloneCalcio : public Component {
public:
    /// The rules, which it tells of a goal, and its body.
    Ref<ControllerCalcio> controller;
    Ref<Body2D> myRigid;
    /// The push away from whatever it strikes, in world units a second squared for one physics step (a
    /// body of mass 1); more makes livelier bounces.
    float potenzaRimbalzo = 0;
    /// The push of a kick, in the same units; more makes harder shots.
    float potenzaCalcio = 0;
    /// Degrees that the picture turns for each world unit that the ball travels; more spins it faster.
    float velocitaRotazione = 0;
    Ref<Node> mesh;
    std::vector<AudioClip> suonoImpatto;
    AudioClip suonoPalo;

    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void Palo(Vec2 punto) const;
    void Calcio(const Node& piede) const;
};

}  // namespace brenvale::football
