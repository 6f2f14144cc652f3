#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::penguins {

// The measures of the ice in world units, which the pictures are drawn to.
inline constexpr Vec2 kField{22.5F, 40};
/// To the inside of the snow bank.
inline constexpr Vec2 kHalfRink{8.8F, 15.6F};
inline constexpr float kCornerRadius = 4.5F;
/// A penguin falls when its middle is over the water.
inline constexpr float kHoleRadius = 2.7F;
inline constexpr float kPenguinRadius = 1.65F;
inline constexpr Layer kHoleLayer{Layers::kFirstGameLayer};
/// The water, which a penguin falls into.
inline constexpr const char* kHoleTag = Tags::kTestaSerpente;
/// A fish, which a penguin eats.
inline constexpr const char* kFishTag = Tags::kPalla;

/// The penguin's animator parameters, which its rules set and the transitions that dress it read.
namespace Pose {
inline constexpr const char* kIsCadendo = "IsCadendo";
inline constexpr const char* kIsFermo = "IsFermo";
inline constexpr const char* kIsModalitaCamminata = "IsModalitaCamminata";
inline constexpr const char* kIsModalitaScivolata = "IsModalitaScivolata";
}  // namespace Pose

}  // namespace brenvale::penguins
