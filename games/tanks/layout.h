#pragma once

#include <array>

#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::tanks {

// The measures of the field in world units, about its middle. art/arena.svg is drawn to them.
inline constexpr Vec2 kField{12.375F, 22};
inline constexpr Vec2 kHalfArena{5.1F, 6.8F};
/// How much of each side the slanted corner walls cut off.
inline constexpr float kCornerCut = 1.5F;
inline constexpr float kTankRadius = 0.72F;
inline constexpr float kShellRadius = 0.2F;
/// In world units a second; more gives less time to dodge.
inline constexpr float kShellSpeed = 9;

/// Something round to hide behind.
struct Cover {
    /// In world units from the middle.
    Vec2 centre;
    /// In world units; more hides more of a tank.
    float radius;
};

inline constexpr Cover kBoulder{{0, 0}, 1.05F};
inline constexpr Cover kRedTyres{{-2.65F, -2.9F}, 0.7F};
inline constexpr Cover kBlueTyres{-kRedTyres.centre, kRedTyres.radius};
inline constexpr std::array kCover{kBoulder, kRedTyres, kBlueTyres};

/// A shell, which breaks against another tagged so.
inline constexpr const char* kShellTag = Tags::kProiettile;
/// The arena's walls and cover, which the computer's tank turns away from.
inline constexpr const char* kWallTag = Tags::kMuro;

}  // namespace brenvale::tanks
