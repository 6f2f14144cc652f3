#pragma once

#include "app/content/Layers.h"
#include "engine/math/Vec2.h"
#include "games/penguins/ControllerPinguini.h"

/// The measures of the ice, which the pictures are drawn to, and the parts that the tree is made of.
namespace brenvale::penguins {

inline constexpr Vec2 kField{22.5F, 40};
/// To the inside of the snow bank.
inline constexpr Vec2 kHalfRink{8.8F, 15.6F};
inline constexpr float kCornerRadius = 4.5F;
/// A penguin falls when its middle is over the water.
inline constexpr float kHoleRadius = 2.7F;
inline constexpr float kPenguinRadius = 1.65F;
inline constexpr Layer kHoleLayer{Layers::kFirstGameLayer};

void scenery(Node& root);
Ref<Pinguino> penguin(Node& root, ControllerPinguini& match, Giocatore side);
/// The body and its animations, under a penguin that has its pivot.
void dress(Pinguino& penguin);
void fish(Node& node);

}  // namespace brenvale::penguins
