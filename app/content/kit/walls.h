#pragma once

#include <vector>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Gives the node a closed, unseen wall through the points. It is one collider, so a piece that slides along
/// it begins no new collision at a corner.
Ref<EdgeCollider2D> wallRound(Node& node, const std::vector<Vec2>& points);

/// The corners of a rounded rectangle about the origin, anticlockwise from its upper right arc's start.
std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int segmentsPerCorner = 8);

}  // namespace brenvale
