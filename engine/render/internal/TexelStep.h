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

    /// A bound on the longest step over the triangles, along either axis of the picture. Under perspective
    /// the step changes across a triangle that slants away from the camera, and the bound holds for all of
    /// it. Software drivers, and GL's own definition, take the step to be no longer than its length when
    /// they pick a mipmap, so a batch whose bound picks the full-size picture is drawn from it anyway.
    /// Untextured triangles count as no step; one with a corner behind the camera has no bound.
    float largest(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const;
};

}  // namespace brenvale
