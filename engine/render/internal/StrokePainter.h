#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/StrokeRenderer.h"

namespace brenvale {

/// Adds a ribbon through world points that faces the camera, with round ends and soft edges. Width and
/// colour change evenly along its length. A path of no length draws nothing.
void paintStroke(DrawList& list, std::span<const Vec3> path, const StrokeStyle& style, Color tint);

/// Adds a round, soft-edged spot that faces the camera.
void paintDot(DrawList& list, Vec3 center, float width, Color color);

}  // namespace brenvale
