#pragma once

#include <array>

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::frogs {

// The pond's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{18, 32};

/// The lily pads, a honeycomb whose neighbours lie `kPadSpacing` apart. Red's own pad is the lowest and
/// blue's the highest.
inline constexpr float kPadSpacing = 5.6F;
inline constexpr float kRowHeight = kPadSpacing * 0.866F;
inline constexpr std::array<Vec2, 13> kPads{{
    {0, -2 * kRowHeight},
    {-kPadSpacing, -2 * kRowHeight},
    {kPadSpacing, -2 * kRowHeight},
    {-kPadSpacing / 2, -kRowHeight},
    {kPadSpacing / 2, -kRowHeight},
    {-kPadSpacing, 0},
    {0, 0},
    {kPadSpacing, 0},
    {-kPadSpacing / 2, kRowHeight},
    {kPadSpacing / 2, kRowHeight},
    {-kPadSpacing, 2 * kRowHeight},
    {0, 2 * kRowHeight},
    {kPadSpacing, 2 * kRowHeight},
}};
/// A pad's node stands at this scale, which its bounce on take-off starts from.
inline constexpr float kPadScale = 2;
/// The part of a pad that a frog's jump line must meet, at the pad's own scale of 1.
inline constexpr float kPadRadius = 0.42F;
/// Where the drawn leaf ends, at scale 1.
inline constexpr float kLeafRadius = 0.78F;

/// Red's hidden place below the bank, from which it hops onto its own pad; blue's is opposite.
inline constexpr Vec2 kHiddenPlace{0, -16.6F};
/// A frog's collider, which meets insects and the other frog.
inline constexpr float kFrogRadius = 0.75F;
/// From the frog's middle to its mouth, along its up axis.
inline constexpr float kMouthAhead = 0.7F;
inline constexpr float kInsectRadius = 0.55F;

inline constexpr Layer kPadLayer{Layers::kFirstGameLayer};
inline constexpr Layer kInsectLayer{Layers::kFirstGameLayer + 1};
inline constexpr Layer kFrogLayer{Layers::kFirstGameLayer + 2};

/// A fly, worth a point.
inline constexpr const char* kFlyTag = Tags::kProiettile;
/// A dragonfly, worth five.
inline constexpr const char* kDragonflyTag = Tags::kPalla;
/// A frog.
inline constexpr const char* kFrogTag = Tags::kPlayer;

/// The frog's animator triggers, which its rules set.
namespace Pose {
inline constexpr const char* kSalta = "Salta";
inline constexpr const char* kAtterra = "Atterra";
}  // namespace Pose

}  // namespace brenvale::frogs
