#pragma once

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::swords {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{18, 37};

/// Where a side's sword waits, and where a new one comes in from, along y; blue's are the mirror.
inline constexpr float kRestY = 13;
inline constexpr float kArrivalY = 20;

// The sword, in its own space: the grip is at the origin and the blade points along +y. Blue's is the same
// sword turned half round.
/// The blade's contact area: its middle and size.
inline constexpr Vec2 kBladeCentre{0, 3.3F};
inline constexpr Vec2 kBladeSize{0.56F, 4.7F};
/// The area that a finger presses to draw the sword: from the pommel to near the tip, wider than the guard.
inline constexpr Vec2 kGripAreaCentre{0, 2.2F};
inline constexpr Vec2 kGripAreaSize{3.4F, 6.4F};

/// How far from the middle a held sword's grip can go along y: where the strip of the targets begins. The
/// touch area that steers a held sword ends there, and a blade never reaches behind its grip.
inline constexpr float kHoldReach = 14.5F;

/// The middle of each target behind blue's sword; red's are the mirror. Deep enough that a sword flying a
/// body length a frame cannot pass one between two frames.
inline constexpr Vec2 kTarget{5, 16};
inline constexpr Vec2 kTargetSize{3.6F, 3};

/// The blades, which meet each other and the targets.
inline constexpr Layer kBladeLayer{Layers::kFirstGameLayer};
inline constexpr Layer kTargetLayer{Layers::kFirstGameLayer + 1};
/// Each side's sword areas, and the area that steers a held sword, on layers of their own: the three
/// overlap, and each must answer the same finger.
inline constexpr Layer kRedGripLayer{Layers::kFirstGameLayer + 2};
inline constexpr Layer kBlueGripLayer{Layers::kFirstGameLayer + 3};
inline constexpr Layer kSteerLayer{Layers::kFirstGameLayer + 4};

/// A blade's contact area, which breaks any other it meets.
inline constexpr const char* kBladeTag = Tags::kPalla;
inline constexpr const char* kTargetTag = Tags::kPorta;

}  // namespace brenvale::swords
