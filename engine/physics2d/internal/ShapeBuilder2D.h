#pragma once

#include <vector>

#include "engine/physics2d/internal/Box2DTypes.h"
#include "engine/physics2d/internal/Outline.h"

namespace brenvale::physics {

/// Turns shapes given in a collider's own space into pieces in its body's frame. Whatever the scale has
/// shrunk too far for Box2D is left out.
class ShapeBuilder2D {
public:
    ShapeBuilder2D(const Mat4& placement, Vec2 offset, std::vector<Piece2D>& pieces);

    void addCircle(float radius);
    void addBox(Vec2 size);
    void addCapsule(Vec2 size);
    void addConvex(const Outline& corners);
    void addLine(const Outline& points, bool isLoop);

private:
    Outline placed(const Outline& points) const;
    void emitCircle(Vec2 center, float radius);
    void emitPolygon(Outline corners);
    void emitEdge(Vec2 previous, Vec2 from, Vec2 to, Vec2 next);

    Vec2 xAxis_;
    Vec2 yAxis_;
    Vec2 origin_;
    std::vector<Piece2D>& pieces_;
};

}  // namespace brenvale::physics
