#pragma once

#include <span>
#include <vector>

#include "engine/render/StrokeRenderer.h"

namespace brenvale {

/// Draws a line through a list of points.
class LineRenderer : public StrokeRenderer<LineRenderer> {
public:
    int pointCount() const { return static_cast<int>(points_.size()); }
    /// New points are at the origin. A negative count is 0.
    LineRenderer& setPointCount(int count);
    /// Both throw std::out_of_range for a point that is not there.
    Vec3 point(int index) const;
    LineRenderer& setPoint(int index, Vec3 point);
    std::span<const Vec3> points() const { return points_; }
    LineRenderer& setPoints(std::vector<Vec3> points);

    /// Whether the points are world positions, as they are at first, or local to the node.
    bool isWorldSpace() const { return worldSpace_; }
    LineRenderer& setWorldSpace(bool worldSpace);

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

private:
    std::span<const Vec3> worldPoints() const;

    std::vector<Vec3> points_;
    mutable std::vector<Vec3> transformed_;
    bool worldSpace_ = true;
};

}  // namespace brenvale
