/*
 * Turns a node's recent positions into strokes that shorten from the tail. Each late frame ages
 * the points, follows the node while emitting, then drops the expired ones. Between frames an open
 * stroke has at least one point, and the oldest point starts a stroke.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/internal/StrokePainter.h"
#include "engine/scene/Node.h"

namespace brenvale {

TrailRenderer& TrailRenderer::setLifetime(float seconds) {
    lifetime_ = seconds;
    return *this;
}

TrailRenderer& TrailRenderer::setSpacing(float distance) {
    spacing_ = distance;
    return *this;
}

TrailRenderer& TrailRenderer::setEmitting(bool emitting) {
    emitting_ = emitting;
    strokeOpen_ = strokeOpen_ && emitting;
    return *this;
}

void TrailRenderer::clear() {
    points_.clear();
    strokeOpen_ = false;
}

Bounds TrailRenderer::bounds() const {
    Bounds box;
    for (const Point& point : points_) box.include(point.position, std::max(startWidth(), endWidth()) / 2);
    return box;
}

void TrailRenderer::draw(DrawList& list, const View& /*view*/) const {
    path_.clear();
    // Newest to oldest; the front point's startsStroke ensures that the last path is painted too.
    for (std::size_t i = points_.size(); i-- > 0;) {
        path_.push_back(points_[i].position);
        if (!points_[i].startsStroke) continue;
        paintStroke(list, path_, style(), tint());
        path_.clear();
    }
}

void TrailRenderer::onLateFrame() {
    for (Point& point : points_) point.age += Time::delta();
    if (emitting_) follow(node().position());
    dropExpired();
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    clear();
}

void TrailRenderer::dropExpired() {
    std::erase_if(points_, [this](const Point& point) { return point.age > lifetime_; });
    // Clearing also closes the stroke, as follow() reads the last point of an open one.
    if (points_.empty()) return clear();
    points_.front().startsStroke = true;
}

void TrailRenderer::follow(Vec3 position) {
    // Testing startsStroke first guarantees a predecessor to measure from. With spacing 0.1, a
    // last point 0.06 away still moves; at 0.12 it stays and a new one follows.
    const bool leavesLastPoint =
        !strokeOpen_ || points_.back().startsStroke ||
        distance(points_.back().position, points_[points_.size() - 2].position) >= spacing_;
    if (leavesLastPoint) {
        points_.push_back({position, 0, !strokeOpen_});
    } else {
        points_.back() = {position};
    }
    strokeOpen_ = true;
}

}  // namespace brenvale
