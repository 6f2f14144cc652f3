#pragma once

#include <vector>

#include "engine/input/Finger.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale::air_hockey {

/// Lets several fingers drag dynamic 2D bodies, each on a spring.
class MultiDragRigidbody2DNuovo : public Component {
public:
    /// Fingers numbered from this up are ignored.
    int maxTouch = 2;
    LayerMask layerMask;
    /// How far from the camera a touch finds a body, in world units.
    float lunghezzaRaycast = 100;
    /// The spring's length at rest, in world units; more lets a held body lag further behind the finger.
    float distance = 0.2F;
    /// 0 swings for ever; 1 settles without overshooting.
    float dampingRatio = 1;
    /// The spring's swings a second; more pulls a held body to the finger harder.
    float frequency = 1.8F;
    /// A body's drags while it is held, a share of its speed lost a second; more slows it sooner.
    float linearDrag = 1;
    float angularDrag = 5;
    /// Pulls at the centre of mass rather than at the point touched.
    bool centerOfMass = false;
    /// Leaves a released body with the two drags below rather than with those it had.
    bool forzaValoriDrag = false;
    float dragNormale = 0;
    float angularDragNormale = 0;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void Prendi(const Finger& dito);
    Routine Trascina(int dito, Ref<Body2D> corpo, float distanzaDallaTelecamera);

    Ref<Camera> telecamera_;
    std::vector<Ref<SpringJoint2D>> molle_;
};

}  // namespace brenvale::air_hockey
