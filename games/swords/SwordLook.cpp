#include "games/swords/SwordLook.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "games/swords/Spada.h"

namespace brenvale::swords {
namespace {

/// World units of the shadow's fall, lying and lifted.
constexpr Vec2 kLying{0.18F, -0.22F};
constexpr Vec2 kLifted{0.6F, -0.75F};
/// How fast the shadow moves between the two, a share a second.
constexpr float kLiftRate = 12;
/// World units a frame above which a sword in the air streaks.
constexpr float kStreakSpeed = 0.3F;

}  // namespace

void SwordLook::onLateFrame() {
    const Spada& watched = *spada;
    const bool flying = !watched.presa && !watched.interactable && watched.velocita.length() > kStreakSpeed;
    const bool up = watched.presa || flying;
    lift_ = std::lerp(lift_, up ? 1.F : 0.F, std::clamp(Time::delta() * kLiftRate, 0.F, 1.F));
    const Vec3 body = watched.mesh->position();
    ombra->node().setPosition(body + Vec3(lerp(kLying, kLifted, lift_), 0));
    ombra->node().setRotation(watched.mesh->rotation());
    trail->setEmitting(flying && !watched.isRotta);
}

}  // namespace brenvale::swords
