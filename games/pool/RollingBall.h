#pragma once

#include <vector>

#include "engine/physics2d/Body2D.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::pool {

/// Makes a flat body behave like a ball on cloth: it comes to a real stop, which drag alone never gives, and
/// the marks on it turn over as it goes.
class RollingBall : public Component {
public:
    /// The body that it slows.
    Ref<Body2D> body;
    /// The speed lost in a second, in world units a second, on top of the body's drag; more stops the ball
    /// sooner.
    float resistance = 0;
    /// Turned in space about the ball's centre; may be left out.
    Ref<Node> sphere;
    /// Pictures on the sphere, each shown only while it faces the viewer.
    std::vector<Ref<SpriteRenderer>> marks;

    void onPhysicsStep() override;
    void onFrame() override;
};

}  // namespace brenvale::pool
