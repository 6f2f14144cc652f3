#pragma once

#include <array>

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::racing {

// The measures in world units, about the middle of the field. art/track.svg is drawn to them.
inline constexpr Vec2 kField{12.375F, 22};

/// The road's middle line runs through these, anticlockwise, from the start on the left: a smooth closed
/// curve through each point in turn. They are half of the loop; the other half is the same turned round the
/// middle, so that each side has a lobe at its own end.
inline constexpr std::array kHalfOfTheLine{Vec2{-2.3F, 1},       Vec2{-2.3F, -1},     Vec2{-2.56F, -2.18F},
                                           Vec2{-3.63F, -3.65F}, Vec2{-3.84F, -4.9F}, Vec2{-3.23F, -5.97F},
                                           Vec2{-1.91F, -6.51F}, Vec2{0.1F, -6.24F},  Vec2{2.12F, -6.48F},
                                           Vec2{3.37F, -5.94F},  Vec2{3.89F, -4.72F}, Vec2{3.35F, -2.82F}};
inline constexpr int kLinePoints = 2 * static_cast<int>(kHalfOfTheLine.size());
/// Points that the middle line is sampled at between two of those.
inline constexpr int kSamplesPerStretch = 16;
inline constexpr int kLineSamples = kLinePoints * kSamplesPerStretch;

/// Half the road's width.
inline constexpr float kHalfRoad = 0.85F;
/// How far from the middle line the walls stand, inside the loop and outside it, at each control point: a
/// smooth curve runs through those points, which keeps clear of the tighter bends. Between them and the
/// road lies dirt, wide enough for a whole car.
inline constexpr float kInnerWall = 1.6F;
inline constexpr float kOuterWall = 1.9F;

/// A car's length and width.
inline constexpr Vec2 kCarSize{0.62F, 1.04F};
/// The samples of the middle line at which the checkpoints lie, from the finish line (0) on.
inline constexpr std::array kCheckpointSamples{8, 104, 200, 296};
/// The start, half a car behind the finish line, and how far the cars stand either side of the line:
/// red outside, blue inside.
inline constexpr Vec2 kStart{-2.3F, 0.9F};
inline constexpr float kLaneOffset = 0.42F;

/// The road, a single trigger.
inline constexpr const char* kRoadTag = Tags::kPorta;

}  // namespace brenvale::racing
