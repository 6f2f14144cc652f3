#pragma once

#include "engine/math/Vec2.h"

namespace brenvale {

/// A rectangle along the axes, from its lower left corner.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static constexpr Rect fromMinMax(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static constexpr Rect fromCenter(Vec2 center, Vec2 size) {
        return fromMinMax(center - size / 2.f, center + size / 2.f);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return min() + size() / 2.f; }

    /// The top and right edges are outside, so that neighbours never share a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace brenvale
