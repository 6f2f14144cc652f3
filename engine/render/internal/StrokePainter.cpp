#include "engine/render/internal/StrokePainter.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

/// A turn sharper than this (the cosine of 35 degrees) gets a round corner instead of a mitre.
constexpr float kMitreCosine = 0.82f;
/// Steps shorter than this many pixels have no direction worth following.
constexpr float kLeastStep = 0.25f;
constexpr int kLeastArcSteps = 3;
constexpr int kMostArcSteps = 24;

/// The brush's tip at one point of a stroke: solid out to one radius and fading to the next.
struct Nib {
    Nib(const View& view, Vec3 at, float width, Color tint) : center(at) {
        const float pixel = view.pixelSizeAt(at);
        solidRadius = std::max(0.0f, (width - pixel) / 2);
        fadedRadius = solidRadius + pixel;
        // Thinner than a pixel, a stroke grows fainter instead of breaking up.
        color = Color32::from(tint.withAlpha(tint.a * clamp01(width / pixel)));
        arcSteps = clamp(ceilToInt(2 * std::sqrt(fadedRadius / pixel)), kLeastArcSteps, kMostArcSteps);
    }

    /// Adds the solid and the faded vertex in one direction, and returns the first's index.
    std::uint32_t addRim(DrawList& list, Vec3 direction) const {
        const std::uint32_t solid = list.addVertex({center + direction * solidRadius, {}, color});
        list.addVertex({center + direction * fadedRadius, {}, {color.r, color.g, color.b, 0}});
        return solid;
    }

    /// Adds a slice of a disc that starts in one direction and turns toward another, square to it.
    void addArc(DrawList& list, Vec3 start, Vec3 toward, float radians) const {
        const int steps = std::max(1, ceilToInt(static_cast<float>(arcSteps) * radians / kPi));
        const std::uint32_t hub = list.addVertex({center, {}, color});
        std::uint32_t previous = addRim(list, start);
        for (int step = 1; step <= steps; ++step) {
            const float turn = radians * static_cast<float>(step) / static_cast<float>(steps);
            const std::uint32_t next = addRim(list, start * std::cos(turn) + toward * std::sin(turn));
            list.joinTriangle(hub, previous, next);
            list.joinQuad(previous, previous + 1, next + 1, next);
            previous = next;
        }
    }

    Vec3 center;
    float solidRadius;
    float fadedRadius;
    Color32 color;
    /// For half a turn.
    int arcSteps;
};

/// Lays a ribbon down one cross-section at a time. Headings are unit vectors in the plane of the screen.
class Ribbon {
public:
    explicit Ribbon(DrawList& list) : list_(list) {}

    void begin(const Nib& nib, Vec3 heading) {
        nib.addArc(list_, sideOf(heading), -heading, kPi);
        section_ = addSection(nib, sideOf(heading));
    }

    void turn(const Nib& nib, Vec3 arriving, Vec3 leaving) {
        const float straightness = dot(arriving, leaving);
        if (straightness > kMitreCosine) return extend(nib, sideOf(arriving + leaving) / (1 + straightness));
        extend(nib, sideOf(arriving));
        const Vec3 outside = sideOf(arriving) * -sign(dot(sideOf(arriving), leaving));
        nib.addArc(list_, outside, arriving, std::acos(std::max(straightness, -1.0f)));
        section_ = addSection(nib, sideOf(leaving));
    }

    void end(const Nib& nib, Vec3 heading) {
        extend(nib, sideOf(heading));
        nib.addArc(list_, sideOf(heading), heading, kPi);
    }

private:
    Vec3 sideOf(Vec3 heading) const { return cross(list_.view().forward, heading); }

    std::uint32_t addSection(const Nib& nib, Vec3 side) {
        const std::uint32_t first = nib.addRim(list_, side);
        nib.addRim(list_, -side);
        return first;
    }

    void extend(const Nib& nib, Vec3 side) {
        const std::uint32_t from = section_;
        const std::uint32_t to = section_ = addSection(nib, side);
        list_.joinQuad(from, from + 2, to + 2, to);
        list_.joinQuad(from, from + 1, to + 1, to);
        list_.joinQuad(from + 2, from + 3, to + 3, to + 2);
    }

    DrawList& list_;
    std::uint32_t section_ = 0;
};

/// The way from one point to another as it looks on screen; zero if they look like one point.
Vec3 headingOf(const View& view, Vec3 from, Vec3 to) {
    const Vec3 sight = view.directionTo(from);
    const Vec3 step = to - from;
    const Vec3 flat =
        step - sight * (dot(step, view.forward) / std::max(dot(sight, view.forward), kTinyLength));
    return flat.length() > kLeastStep * view.pixelSizeAt(from) ? flat.normalized() : Vec3{};
}

float lengthOf(std::span<const Vec3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void paintStroke(DrawList& list, std::span<const Vec3> path, const StrokeStyle& style, Color tint) {
    const float length = lengthOf(path);
    if (!(length > 0) || !std::isfinite(length)) return;
    const auto nibAt = [&](Vec3 point, float travelled) {
        const float t = travelled / length;
        return Nib(list.view(), point, lerp(style.startWidth, style.endWidth, t),
                   lerp(style.startColor, style.endColor, t) * tint);
    };
    list.use({});
    Ribbon ribbon(list);
    Vec3 point = path.front();
    Vec3 arriving;
    float travelled = 0;
    for (const Vec3 next : path.subspan(1)) {
        const Vec3 leaving = headingOf(list.view(), point, next);
        if (leaving == Vec3{}) continue;
        const Nib nib = nibAt(point, travelled);
        arriving == Vec3{} ? ribbon.begin(nib, leaving) : ribbon.turn(nib, arriving, leaving);
        travelled += distance(point, next);
        point = next;
        arriving = leaving;
    }
    if (arriving != Vec3{}) ribbon.end(nibAt(point, length), arriving);
}

void paintDot(DrawList& list, Vec3 center, float width, Color color) {
    list.use({});
    Nib(list.view(), center, width, color).addArc(list, list.view().right, list.view().up, 2 * kPi);
}

}  // namespace brenvale
