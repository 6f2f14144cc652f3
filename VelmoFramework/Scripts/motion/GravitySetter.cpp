/*
 * Writes the configured vector into the global gravity of the chosen physics; in 2D its z is
 * dropped.
 */
#include "VelmoFramework/Scripts/motion/GravitySetter.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

namespace brenvale {

void GravitySetter::ImpostaGravita() const {
    if (dimensioni == Dimensioni::Dimensione2D) {
        Physics2D::setGravity(vettoreGravita.xy());
    } else {
        Physics3D::setGravity(vettoreGravita);
    }
}

}  // namespace brenvale
