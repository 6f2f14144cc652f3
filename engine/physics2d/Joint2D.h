#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics2d/Body2D.h"

namespace brenvale {

/// Ties the Body2D of its own node to another body, or to the world. It does nothing while either body is
/// hidden. Two joined bodies do not collide with each other.
class Joint2D : public Component {
public:
    /// Where the joint holds its own body, in the node's space.
    Vec2 anchor() const { return anchor_; }
    Joint2D& setAnchor(Vec2 anchor);

    Ref<Body2D> connectedBody() const { return connectedBody_; }

protected:
    void onEnable() override;
    void onDisable() override;

    void setConnectedBody(Ref<Body2D> body) { connectedBody_ = body; }

private:
    Vec2 anchor_;
    Ref<Body2D> connectedBody_;
};

}  // namespace brenvale
