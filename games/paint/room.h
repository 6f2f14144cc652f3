#pragma once

#include "app/content/Layers.h"
#include "games/paint/RulloPittura.h"

/// The measures of the room, which the pictures are drawn to, and the parts that the tree is made of.
namespace brenvale::paint {

inline constexpr Vec2 kField{11.25F, 20};
/// What can be painted: the boards inside the masking tape.
inline constexpr Vec2 kFloor{9, 15};
/// The canvas's camera sees this layer alone, and the main camera all the others.
inline constexpr Layer kPaintLayer{Layers::kFirstGameLayer};

void scenery(Node& root);
void timers(Node& root, ControllerPittura& match);
Ref<RulloPittura> roller(Node& root, ControllerPittura& match, Giocatore side);
/// The roller's pictures and the mouse that pushes it, on a node whose y axis is the heading.
void dress(RulloPittura& roller, Node& figure);

}  // namespace brenvale::paint
