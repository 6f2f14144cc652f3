#pragma once

#include "engine/content/AudioClip.h"
#include "engine/physics2d/HingeJoint2D.h"

namespace brenvale::pinball {

/// A flipper. Its motor always runs, and presses it against one of the hinge's limits.
class BraccioPinball : public Component {
public:
    /// The hinge that it turns by its motor.
    Ref<HingeJoint2D> vincolo;
    /// Motor speeds in degrees a second, anticlockwise, up and down; more raising speed strikes the ball
    /// harder, more lowering speed drops the flipper sooner.
    float potenzaSalita = 0;
    float potenzaDiscesa = 0;
    AudioClip suono;

    /// It is raised.
    bool alzato = false;

    void AlzaBraccio();
    void AbbassaBraccio();
};

}  // namespace brenvale::pinball
