#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// A plain colour laid over a whole view, applied to what lies under it instead of painted on top: a colour
/// `c` with premultiplied alpha `a` becomes `c * keep + added * a`, which is what blending the veil over it
/// would make of it. Tinting in the shader costs little, while filling a screen costs a software driver about
/// a millisecond at full HD.
struct Veil {
    /// The share of what lies under it that still shows.
    float keep = 1;
    /// Premultiplied.
    Vec3 added{0, 0, 0};

    static Veil of(Color32 color) {
        const Color c = color.toColor();
        return {1 - c.a, Vec3{c.r, c.g, c.b} * c.a};
    }

    /// This veil with another laid over it.
    Veil under(const Veil& over) const { return {keep * over.keep, added * over.keep + over.added}; }

    /// What an opaque colour looks like under the veil.
    Color over(Color opaque) const {
        const Vec3 seen = Vec3{opaque.r, opaque.g, opaque.b} * keep + added;
        return {seen.x, seen.y, seen.z, 1};
    }

    bool operator==(const Veil&) const = default;
};

}  // namespace brenvale
