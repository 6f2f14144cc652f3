#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

class Camera;

/// Pins its node to edges of a camera's view. `left` wins over `right`, and `down` over `up`.
class AncoraAiBordi : public Component {
public:
    /// The main camera when empty. One that comes with the same tree is not enabled yet when this component
    /// is created, and takes over on the first frame.
    Ref<Camera> telecamera;
    /// Places the node when the component is created.
    bool onStart = true;
    bool onUpdate = false;
    bool up = false;
    bool down = false;
    bool right = false;
    bool left = false;
    /// World units. It counts once, however often the node is placed.
    Vec3 offset;

    void Posiziona();

    void onCreate() override { Prepara(); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    void Prepara();

    Ref<Camera> telecameraPredefinita_;
    Vec3 offsetApplicato_;
};

}  // namespace brenvale
