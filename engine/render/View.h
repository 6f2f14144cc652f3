#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/Bounds.h"

namespace brenvale {

/// What a camera sees at one moment: its pose, its lens and the size of its picture.
struct View {
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = true;
    /// Half the height of the view: anywhere when orthographic, else one unit in front of the camera.
    float halfHeight = 1;
    /// Width over height.
    float aspect = 1;
    float nearClip = -1;
    float farClip = 1;
    float pixelHeight = 2;
    /// Whether the device smooths hard edges; if not, they are feathered.
    bool multisampled = false;

    /// A view in which a unit is a pixel, counted from the lower left corner.
    static View ofPixels(float width, float height);

    /// The distance in front of the camera, along its forward axis.
    float depthOf(Vec3 point) const;
    /// The unit direction in which the camera sees a point.
    Vec3 directionTo(Vec3 point) const;
    /// The world length that one pixel covers at a point.
    float pixelSizeAt(Vec3 point) const;

    /// Viewport points run from (0, 0) at the lower left to (1, 1); their z is the depth.
    Vec3 toViewport(Vec3 point) const;
    Vec3 fromViewport(Vec3 point) const;

    /// May say yes to a box just outside a corner; never says no to one that shows.
    bool sees(const Bounds& bounds) const;

private:
    float halfHeightAt(float depth) const { return orthographic ? halfHeight : halfHeight * depth; }
};

}  // namespace brenvale
