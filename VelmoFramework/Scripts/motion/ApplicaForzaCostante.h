#pragma once

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Pushes a 3D body with a constant force in every physics step.
class ApplicaForzaCostante : public Component {
public:
    Vec3 forzaDaAggiungere;
    /// The node's own body, unless set before the first frame.
    Ref<Body3D> myRigid;

    /// For a body of mass 1 under the usual gravity.
    void GravitaNormale() { SetGravita(Vec3::zero()); }
    void GravitaDoppia() { SetGravita(Physics3D::kDefaultGravity); }
    void GravitaTripla() { SetGravita(Physics3D::kDefaultGravity * 2); }
    void SetGravita(Vec3 forza) { forzaDaAggiungere = forza; }

    void onFirstFrame() override {
        if (!myRigid) myRigid = node().get<Body3D>();
    }
    void onPhysicsStep() override { myRigid->addForce(forzaDaAggiungere); }
};

}  // namespace brenvale
