/*
 * Turns twelve control points into a closed line of 384 samples and answers questions about it by
 * sample number. linePoint supplies all 24 controls, smoothLoop draws the curve through them and
 * middleLine keeps the result. lineSample reads that, and the direction, offset and nearest-point
 * functions build on lineSample. Sample numbers wrap, so callers may step past either end.
 */
#include "games/racing/trackLine.h"

#include "games/racing/layout.h"

namespace brenvale::racing {
namespace {

// In C++ the remainder of a negative number is not positive, hence the second step: wrapped(-1,
// 24) goes from -1 to 23.
int wrapped(int index, int count) {
    return ((index % count) + count) % count;
}

/// A closed curve through `controls`, kSamplesPerStretch points from each to the next. Each stretch is a
/// cubic Bézier curve: the same that a Catmull-Rom spline gives, and that an SVG path draws exactly.
std::vector<Vec2> smoothLoop(const std::vector<Vec2>& controls) {
    const int count = static_cast<int>(controls.size());
    const auto control = [&](int index) { return controls[static_cast<std::size_t>(wrapped(index, count))]; };
    std::vector<Vec2> samples;
    samples.reserve(controls.size() * kSamplesPerStretch);
    for (int stretch = 0; stretch < count; ++stretch) {
        const Vec2 from = control(stretch);
        const Vec2 to = control(stretch + 1);
        // The pull at a control point is a sixth of the way between its two neighbours, the same
        // for both stretches that meet there, so the curve has no kink.
        const Vec2 leaving = from + (to - control(stretch - 1)) / 6;
        const Vec2 arriving = to - (control(stretch + 2) - from) / 6;
        // Step 0 is the control point itself, and `to` is left to the next stretch, so control i
        // is sample i * 16. wallLine relies on this.
        for (int step = 0; step < kSamplesPerStretch; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerStretch;
            const float u = 1 - t;
            samples.push_back(from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                              to * (t * t * t));
        }
    }
    return samples;
}

std::vector<Vec2> controlPoints() {
    std::vector<Vec2> points;
    points.reserve(kLinePoints);
    for (int index = 0; index < kLinePoints; ++index) points.push_back(linePoint(index));
    return points;
}

}  // namespace

Vec2 linePoint(int index) {
    const int half = static_cast<int>(kHalfOfTheLine.size());
    const int wrappedIndex = wrapped(index, kLinePoints);
    const Vec2 point = kHalfOfTheLine[static_cast<std::size_t>(wrappedIndex % half)];
    // Index 12 is point 0 turned round the middle: (-2.3, 1) becomes (2.3, -1).
    return wrappedIndex < half ? point : -point;
}

const std::vector<Vec2>& middleLine() {
    // Built on the first call and kept, so the reference stays valid.
    static const std::vector<Vec2> line = smoothLoop(controlPoints());
    return line;
}

Vec2 lineSample(int sample) {
    return middleLine()[static_cast<std::size_t>(wrapped(sample, kLineSamples))];
}

Vec2 lineDirection(int sample) {
    return (lineSample(sample + 1) - lineSample(sample - 1)).normalized();
}

Vec2 besideTheLine(int sample, float distance) {
    const Vec2 along = lineDirection(sample);
    // A quarter turn to the left: heading down, (0, -1), it gives (1, 0).
    return lineSample(sample) + Vec2{-along.y, along.x} * distance;
}

std::vector<Vec2> lineBeside(float distance) {
    return lineBeside(distance, 0, kLineSamples - 1);
}

std::vector<Vec2> lineBeside(float distance, int first, int last) {
    std::vector<Vec2> points;
    for (int sample = first; sample <= last; ++sample) points.push_back(besideTheLine(sample, distance));
    return points;
}

std::vector<Vec2> wallLine(float distance) {
    std::vector<Vec2> controls;
    controls.reserve(kLinePoints);
    for (int index = 0; index < kLinePoints; ++index)
        controls.push_back(besideTheLine(index * kSamplesPerStretch, distance));
    // Just the 24 controls are moved, so between them the gap to the middle line can differ from
    // `distance`.
    return smoothLoop(controls);
}

int nearestSample(Vec2 point) {
    int nearest = 0;
    float shortest = kInfinity;
    for (int sample = 0; sample < kLineSamples; ++sample) {
        const float away = (point - lineSample(sample)).lengthSquared();
        // On a tie the lower sample wins.
        if (away >= shortest) continue;
        nearest = sample;
        shortest = away;
    }
    return nearest;
}

}  // namespace brenvale::racing
