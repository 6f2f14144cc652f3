#pragma once

#include "engine/scene/Layer.h"

namespace brenvale {

/// The layers that games share. Only one game runs at a time, so each may also number layers of its own,
/// from kFirstGameLayer up, and keep them apart with Collider::ignoreLayers.
namespace Layers {

inline constexpr Layer kRosso{1};
inline constexpr Layer kBlu{2};
inline constexpr Layer kCollideSoloConUno{3};
inline constexpr Layer kCollideSoloConDue{4};
/// Touch areas, which nothing collides with.
inline constexpr Layer kTouch{5};
inline constexpr int kFirstGameLayer = 8;

}  // namespace Layers

/// Makes the shared layers known by name.
inline void nameLayers() {
    Layers::kRosso.setName("Rosso");
    Layers::kBlu.setName("Blu");
    Layers::kCollideSoloConUno.setName("CollideSoloConUno");
    Layers::kCollideSoloConDue.setName("CollideSoloConDue");
    Layers::kTouch.setName("Touch");
}

}  // namespace brenvale
