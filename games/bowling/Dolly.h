#pragma once

#include "engine/physics3d/Body3D.h"
#include "engine/scene/Node.h"

namespace brenvale::bowling {

/// Takes the camera down the lane after the ball, up to `reach` from its parent, and back. It moves along z
/// alone, so a finger that rests on the screen keeps its world x and puts no spin on the ball.
class Dolly : public Component {
public:
    Dolly(Ref<Body3D> ball, float reach) : ball_(ball), reach_(reach) {}

    void onLateFrame() override {
        const float target = clamp(ball_->position().z, 0, reach_);
        travelled_ =
            smoothDamp(travelled_, target, speed_, target < travelled_ ? kReturnLag : kLag, Time::delta());
        node().setPosition(node().parent()->position() + Vec3::forward() * travelled_);
    }

private:
    static constexpr float kLag = 0.3F;
    static constexpr float kReturnLag = 0.26F;

    Ref<Body3D> ball_;
    float reach_;
    float travelled_ = 0;
    float speed_ = 0;
};

}  // namespace brenvale::bowling
