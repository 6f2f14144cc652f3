#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace brenvale::racing {

// The road's middle line, which the tree lays the road, walls, checkpoints and waypoints along and which
// a bot drives by. art/track.svg draws the same curve.

/// A control point of the loop, counting round from the first of kHalfOfTheLine; any integer is taken round.
Vec2 linePoint(int index);

/// kLineSamples points, anticlockwise.
const std::vector<Vec2>& middleLine();

/// Any integer is taken round the loop.
Vec2 lineSample(int sample);

/// The way along the line at a sample, of length 1.
Vec2 lineDirection(int sample);

/// The point `distance` to the left of a sample, which is inside the loop; outside, when negative.
Vec2 besideTheLine(int sample, float distance);

/// The whole line moved so, as an outline of kLineSamples points.
std::vector<Vec2> lineBeside(float distance);

/// The samples from `first` to `last`, each end included, moved so; `last` may lie beyond the loop's end.
std::vector<Vec2> lineBeside(float distance, int first, int last);

/// A wall's line: a smooth closed curve through the points `distance` inside each control point (outside,
/// when negative), kLineSamples points.
std::vector<Vec2> wallLine(float distance);

/// The nearest sample to a point.
int nearestSample(Vec2 point);

}  // namespace brenvale::racing
