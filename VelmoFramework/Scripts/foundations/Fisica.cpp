#include "VelmoFramework/Scripts/foundations/Fisica.h"

#include "engine/physics3d/Body3D.h"
#include "engine/scene/Node.h"

namespace brenvale::VelmoFramework {

void Blocca(Ref<Body3D> rigidbody, bool rimuoviVelocita, bool rimuoviVelocitaAngolare,
            bool ripristinaRotazioneOriginale) {
    if (rimuoviVelocita) rigidbody->setVelocity(Vec3::zero());
    if (rimuoviVelocitaAngolare) rigidbody->setAngularVelocity(Vec3::zero());
    if (ripristinaRotazioneOriginale) rigidbody->node().setRotation(Quat::identity());
}

}  // namespace brenvale::VelmoFramework
