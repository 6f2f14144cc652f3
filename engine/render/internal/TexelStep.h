#pragma once

#include <cstdint>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/internal/Shaders.h"

namespace brenvale {

/// How far the texture coordinates of a batch's triangles move, in texels, for a step of one pixel across
/// the picture.
struct TexelStep {
    /// The clip matrix of the view.
    ClipMatrix toClip;
    /// Pixels from one side of the clip square to the other, across and up.
    Vec2 clipSpan;
    /// Texels from one side of the texture to the other, across and down.
    Vec2 textureSpan;

    /// A bound on the longest step along either axis of the picture, over the triangles and the pixels a
    /// step beyond their edges, between which a driver measures the step. Under perspective the step changes
    /// across a triangle that slants away from the camera, and the bound holds for all of it. A software
    /// driver takes the step to be no longer than its length when it picks a mipmap, so there a batch whose
    /// bound picks the full-size picture is drawn from it anyway. Untextured triangles count as no step; one
    /// with a corner on or behind the camera's plane has no bound.
    float largest(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const;
};

}  // namespace brenvale
