/*
 * Draws one stroke through a list of points, where drawing and bounds both take their positions
 * from worldPoints(), so that the box fits what is painted in either space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/internal/StrokePainter.h"
#include "engine/scene/Node.h"

namespace brenvale {

LineRenderer& LineRenderer::setPointCount(int count) {
    // Clamped before the cast, since -1 as a std::size_t would be a huge count.
    points_.resize(static_cast<std::size_t>(std::max(0, count)));
    return *this;
}

Vec3 LineRenderer::point(int index) const {
    return points_.at(static_cast<std::size_t>(index));
}

LineRenderer& LineRenderer::setPoint(int index, Vec3 point) {
    points_.at(static_cast<std::size_t>(index)) = point;
    return *this;
}

LineRenderer& LineRenderer::setPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    return *this;
}

LineRenderer& LineRenderer::setWorldSpace(bool worldSpace) {
    worldSpace_ = worldSpace;
    return *this;
}

Bounds LineRenderer::bounds() const {
    Bounds box;
    // Padded by half the wider end: widths of 0.2 and 0.6 give 0.3 round each point.
    for (const Vec3 point : worldPoints()) box.include(point, std::max(startWidth(), endWidth()) / 2);
    return box;
}

void LineRenderer::draw(DrawList& list, const View& /*view*/) const {
    paintStroke(list, worldPoints(), style(), tint());
}

std::span<const Vec3> LineRenderer::worldPoints() const {
    if (worldSpace_) return points_;
    // Each call for local points refills this vector, which ends the use of any span from an
    // earlier call.
    transformed_.clear();
    for (const Vec3 point : points_) transformed_.push_back(node().toWorld(point));
    return transformed_;
}

}  // namespace brenvale
