#pragma once

#include <array>

#include "app/content/Layers.h"
#include "app/content/Tags.h"
#include "engine/math/Vec2.h"

namespace brenvale::cops_and_robbers {

// The measures of the bank hall in world units, about its middle. art/floor.svg is drawn to them.
inline constexpr Vec2 kField{18, 32};
/// Half the floor inside the walls.
inline constexpr Vec2 kHalfHall{8, 14};
inline constexpr float kWallThickness = 1.2F;
/// A character's collider.
inline constexpr float kCharacterRadius = 0.8F;
/// Red's start; blue's is opposite.
inline constexpr Vec2 kStart{0, -11.5F};

/// Something solid that casts a shadow away from the torch.
struct Obstacle {
    enum class Kind { Pillar, Desk };
    /// What is drawn there.
    Kind kind;
    /// In world units from the middle.
    Vec2 centre;
    /// In world units; for a desk, half its width.
    float radius;
};

inline constexpr std::array kObstacles{
    Obstacle{Obstacle::Kind::Pillar, {-4.3F, 6.6F}, 0.95F},
    Obstacle{Obstacle::Kind::Pillar, {4.3F, -6.6F}, 0.95F},
    Obstacle{Obstacle::Kind::Pillar, {4.6F, 5.2F}, 0.95F},
    Obstacle{Obstacle::Kind::Pillar, {-4.6F, -5.2F}, 0.95F},
    Obstacle{Obstacle::Kind::Pillar, {-5.2F, -0.4F}, 0.8F},
    Obstacle{Obstacle::Kind::Pillar, {5.2F, 0.4F}, 0.8F},
    Obstacle{Obstacle::Kind::Desk, {0, 0}, 1.6F},
};

/// Potted palms, whose leaves rustle when brushed.
inline constexpr std::array kPlanters{Vec2{-6.9F, 12.9F}, Vec2{6.9F, -12.9F}, Vec2{6.9F, 12.9F},
                                      Vec2{-6.9F, -12.9F}};

/// Where coins and banknotes appear.
inline constexpr std::array kSpawnPoints{
    Vec2{-6, 2.6F},     Vec2{6, -2.6F}, Vec2{-1.6F, 9.2F}, Vec2{1.6F, -9.2F}, Vec2{6.2F, 9.8F},
    Vec2{-6.2F, -9.8F}, Vec2{0, 4.6F},  Vec2{0, -4.6F},    Vec2{-2.4F, -13},  Vec2{2.4F, 13}};

// Tags, as this game reads them.
/// A character's one collider.
inline constexpr const char* kCharacterTag = Tags::kPlayer;
/// A torch's beam.
inline constexpr const char* kBeamTag = Tags::kPorta;
/// An obstacle's shadow.
inline constexpr const char* kShadowTag = Tags::kProiettile;
inline constexpr const char* kCoinTag = Tags::kPalla;
inline constexpr const char* kBanknoteTag = Tags::kMuro;
/// A trigger that shoves a character away.
inline constexpr const char* kShoveTag = Tags::kTestaSerpente;

// Layers. Beams, shadows, pieces and leaves meet the characters alone.
inline constexpr Layer kCharacterLayer{Layers::kFirstGameLayer};
inline constexpr Layer kWallLayer{Layers::kFirstGameLayer + 1};
inline constexpr Layer kBeamLayer{Layers::kFirstGameLayer + 2};
inline constexpr Layer kShadowLayer{Layers::kFirstGameLayer + 3};
inline constexpr Layer kPieceLayer{Layers::kFirstGameLayer + 4};
inline constexpr Layer kLeafLayer{Layers::kFirstGameLayer + 5};

}  // namespace brenvale::cops_and_robbers
