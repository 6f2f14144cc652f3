#pragma once

#include "engine/render/DrawList.h"

namespace brenvale {

/// One end of a stroke of ink; the width is in world units.
struct InkEnd {
    Vec3 position;
    float width = 0;

    /// Nearer to the camera, and the same on screen.
    InkEnd lifted(const View& view, float distance) const;
};

/// Adds a hard-edged stroke with blunt round ends, so that neighbours join at any angle.
void paintInk(DrawList& list, const InkEnd& from, const InkEnd& to, Color32 color);

/// Adds a fading border, one pixel wide, to such a stroke; round its ends too if they are sharp corners.
void featherInk(DrawList& list, const InkEnd& from, const InkEnd& to, Color32 color, bool sharp);

/// Carries a surface one fading pixel beyond an edge of it, on the side away from a point inside it.
void featherEdge(DrawList& list, Vertex from, Vertex to, Vec3 inside);

}  // namespace brenvale
