#pragma once

#include "engine/physics3d/Body3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale::air_hockey {

/// On a camera's node: lets the mouse drag a 3D body by setting its velocity.
class NewDragRigidbody : public Component {
public:
    /// The velocity given for each world unit between the body and the mouse, per second of step; more
    /// drags the body more tightly.
    float forceAmount = 500;

    void onFirstFrame() override { telecamera_ = node().get<Camera>(); }
    void onFrame() override;
    void onPhysicsStep() override;

private:
    void Prendi();
    Vec3 PuntoDelMouse() const;

    Ref<Camera> telecamera_;
    Ref<Body3D> corpo_;
    float distanza_ = 0;
    Vec3 mouseIniziale_;
    Vec3 corpoIniziale_;
};

}  // namespace brenvale::air_hockey
