/*
 * Ends its node with a burst and a thud once it reaches either end of the arena.
 */
#include "games/robot-arena/BurstsOnWall.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/layout.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kBurstSize = 0.35F;

}  // namespace

void BurstsOnWall::onLateFrame() {
    if (std::abs(node().position().y) < kHalfArena.y) return;
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, node().position(), kBurstSize);
    Play(sound::thud);
    // Without this, the burst and thud would repeat each frame beyond the wall.
    node().setActive(false);
}

}  // namespace brenvale::robot_arena
