#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Vec2.h"

namespace brenvale::sushi {

// The field's measures in world units, about the middle of the plate. The pictures are drawn to them. Places
// are given for red, at the foot of the screen; blue's are the same turned half round.
inline constexpr Vec2 kField{9, 16};

/// The plate's rim, and the ring on which the pieces ride.
inline constexpr float kPlateRadius = 3.5F;
inline constexpr float kRingRadius = 2.45F;
/// A piece's collider.
inline constexpr float kPieceRadius = 0.62F;
/// Four pieces a set, laid between the two pinch spots so that none waits under the chopsticks.
inline constexpr int kPiecesInASet = 4;
inline constexpr float kFirstPieceDegrees = 45;

/// The plate's spin, in the hundreds of degrees a second of the spinning component: 600 degrees a second
/// clockwise. The pieces then pass a spot ten times a second.
inline constexpr float kSpin = -6;

/// The centre and radius of red's pinch circle, on the ring at the foot of the plate.
inline constexpr Vec2 kPinch{0, -kRingRadius};
inline constexpr float kPinchRadius = 0.9F;
/// Where the chopsticks' tips meet, a little outside the pinch spot, and how far apart they stand open.
inline constexpr Vec2 kTips{0, -kRingRadius};
inline constexpr float kTipsOpen = 1.5F;
/// The chopsticks' length, from tip to end, along the screen's height.
inline constexpr float kChopstickLength = 4.6F;

/// Red's mouth, to which a caught piece flies and where it waits for the next set. It lies well below the
/// pinch circle, so that a flight has left the circle before the next pinch closes.
inline constexpr Vec2 kMouth{0, -6.35F};

/// Seconds by which the computer's cue leads its pinch at full speed: the chopsticks' 0.1 s of closing, the
/// frames on which that ends, and the physics step that notices the piece. Then the piece lies under the
/// chopsticks when they shut at 60 frames a second, and is still within reach at 30 or at a set's fastest.
inline constexpr float kCueLeadSeconds = 0.15F;

/// A point on the ring, `degrees` anticlockwise from the plate's right.
inline Vec2 onRing(float degrees, float radius = kRingRadius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

}  // namespace brenvale::sushi
