#pragma once

#include "games/robot-arena/Robot.h"

namespace brenvale::robot_arena {

/// Shows and sounds the state of the Robot on its node. It changes nothing of the match.
class RobotLook : public Component {
public:
    /// Swings round to the robot's pointer.
    Ref<Node> chassis;
    /// Leans into the motion.
    Ref<Node> head;
    Ref<SpriteRenderer> face;
    /// Shown while it is stunned.
    Ref<Node> stars;
    /// A sliced picture, full to begin with, whose width follows the life left.
    Ref<SpriteRenderer> charge;
    Ref<ParticleEmitter> dust;
    Ref<ParticleEmitter> smoke;
    Ref<ParticleEmitter> wreckage;
    Ref<AudioPlayer> motor;

    void onCreate() override;
    void onLateFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    void showMotion() const;
    void showLife();
    Sprite expression() const;

    Ref<Robot> robot_;
    int fullLife_ = 0;
    int shownLife_ = 0;
    Vec2 fullCharge_;
    float age_ = 0;
    float lastHit_ = -kInfinity;
};

}  // namespace brenvale::robot_arena
