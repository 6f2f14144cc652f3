#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::snake {

// The measures of the garden in world units, about its middle. The pictures are drawn to them.
/// What the camera keeps whole on any screen.
inline constexpr Vec2 kField{16, 28.4F};
/// Half the lawn: a head that goes past its edge slips under the hedge and comes out of the opposite one.
/// Its sides stay clear of the scores and the exit button, which stand over the hedge at mid-height.
inline constexpr Vec2 kHalfLawn{6.4F, 11.6F};
/// How far past an edge of the lawn a head goes before it wraps. The hedge is deeper than this and a head.
inline constexpr float kWrapDepth = 1;
/// How thick the hedge is, from the lawn's edge outwards.
inline constexpr float kHedgeDepth = 2.6F;

/// Red's head at the start, facing up; blue's is opposite, facing down. Set off to the side, so that two
/// snakes that go straight pass each other rather than meeting head-on round after round.
inline constexpr Vec2 kStart{-2.2F, -7.5F};
/// How far behind the head the first piece of the body waits at the start.
inline constexpr float kFirstPieceBehind = 1.5F;

/// The triggers. Together they are less than the first piece's distance, and the gap that two pieces leave
/// is narrower than a head.
inline constexpr float kHeadRadius = 0.45F;
inline constexpr float kPieceRadius = 0.55F;

/// A head, which the other head meets for a draw.
inline constexpr const char* kHeadTag = Tags::kTestaSerpente;
inline constexpr Layer kHeadLayer{Layers::kFirstGameLayer};
inline constexpr Layer kBodyLayer{Layers::kFirstGameLayer + 1};

/// Sorting orders. The heads lie under the crash's burst; the pieces start just under their head and each
/// new one is drawn one lower, all match long, so the lawn lies far below them.
namespace Orders {
inline constexpr int kLawn = -5000;
inline constexpr int kLawnMarks = kLawn + 1;
inline constexpr int kHead = 200;
inline constexpr int kFirstPiece = kHead - 1;
inline constexpr int kFly = kHead + 10;
inline constexpr int kHedge = kHead + 30;
inline constexpr int kHedgeTop = kHedge + 1;
inline constexpr int kGarden = kHedge + 2;
}  // namespace Orders

}  // namespace brenvale::snake
