#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Sets the gravity of the whole 2D or 3D physics on its first frame. It does not put it back.
class GravitySetter : public Component {
public:
    Dimensioni dimensioni = Dimensioni::Dimensione3D;
    Vec3 vettoreGravita;

    void ImpostaGravita() const;

    void onFirstFrame() override { ImpostaGravita(); }
};

}  // namespace brenvale
