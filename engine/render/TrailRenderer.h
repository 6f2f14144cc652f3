#pragma once

#include <vector>

#include "engine/render/StrokeRenderer.h"

namespace brenvale {

/// Draws the path that its node has lately taken. The stroke starts at the node and ends at the oldest
/// point. Disabling it, or hiding its node, clears it.
class TrailRenderer : public StrokeRenderer<TrailRenderer> {
public:
    /// Seconds of scaled time for which a point stays.
    float lifetime() const { return lifetime_; }
    TrailRenderer& setLifetime(float seconds);
    /// World units between the points that are kept; 0.1 at first.
    TrailRenderer& setSpacing(float distance);

    /// While it does not emit, what was laid fades away. Emitting again starts a separate stroke.
    bool isEmitting() const { return emitting_; }
    TrailRenderer& setEmitting(bool emitting);
    void clear();

    int pointCount() const { return static_cast<int>(points_.size()); }

    Bounds bounds() const override;
    void draw(DrawList& list, const View& view) const override;

protected:
    void onLateFrame() override;
    void onDisable() override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
        bool startsStroke = false;
    };

    void dropExpired();
    void follow(Vec3 position);

    /// Oldest first. While a stroke is open its last point rides on the node.
    std::vector<Point> points_;
    /// Working memory for drawing.
    mutable std::vector<Vec3> path_;
    float lifetime_ = 0.5f;
    float spacing_ = 0.1f;
    bool emitting_ = true;
    bool strokeOpen_ = false;
};

}  // namespace brenvale
