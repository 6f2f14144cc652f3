#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// A line through points, solid from both sides and with no inside: the rim of a table or of a track. Balls
/// roll over its joints without a bump.
class EdgeCollider2D : public Collider2D {
public:
    enum class Ends { Open, Loop };

    explicit EdgeCollider2D(const std::vector<Vec2>& points, Ends ends = Ends::Open) {
        setPoints(points, ends);
    }

    const std::vector<Vec2>& points() const { return points_; }
    /// A loop joins the last point to the first.
    EdgeCollider2D& setPoints(const std::vector<Vec2>& points, Ends ends = Ends::Open);

    void describe(physics::ShapeBuilder2D& builder) const override;

private:
    std::vector<Vec2> points_;
    Ends ends_ = Ends::Open;
};

}  // namespace brenvale
