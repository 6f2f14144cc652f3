#pragma once

#include "engine/scene/Ref.h"

namespace brenvale {

class Body3D;

namespace VelmoFramework {

/// Stops a body, and may stand its node upright again.
void Blocca(Ref<Body3D> rigidbody, bool rimuoviVelocita = true, bool rimuoviVelocitaAngolare = true,
            bool ripristinaRotazioneOriginale = false);

}  // namespace VelmoFramework
}  // namespace brenvale
