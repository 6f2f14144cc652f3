/*
 * Dresses a pooled fish and animates it from the flags that Pesce sets. Enabling picks the species
 * and clears the heart and the leap, so a fish that the pool sends out again starts afresh. From
 * then on each late frame grows or shrinks the heart and, once isPescato is set, runs the leap on
 * its own clock.
 */
#include "games/fishing/FishLook.h"

#include <array>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/sides.h"
#include "engine/render/SortingGroup.h"
#include "games/fishing/Content.h"
#include "games/fishing/layout.h"

namespace brenvale::fishing {
namespace {

constexpr float kHeartGrowthRate = 7;
constexpr Vec3 kHeartPlace{0, -0.75F};
constexpr Vec2 kHeartOffset{0.6F, 0.6F};
constexpr float kLeapSeconds = 1.25F;
constexpr float kLeapSwell = 0.45F;
constexpr float kVanishSeconds = 0.2F;

struct Species {
    Sprite body;
    Sprite tail;
};

}  // namespace

void FishLook::onEnable() {
    // Each copy of the pool is a species for good.
    const std::array<Species, 3> all{
        {{art::goldfish, art::goldfishTail}, {art::perch, art::perchTail}, {art::koi, art::koiTail}}};
    // The remainder by 3 picks the species, so siblings 0 and 3 are goldfish, 1 and 4 perch, 2 and
    // 5 koi.
    const Species& species = all[static_cast<std::size_t>(node().siblingIndex()) % all.size()];
    body->setSprite(species.body);
    tail->setSprite(species.tail);
    figure->scaled(1).get<SortingGroup>()->setOrder(Depth::kFish);
    heartSize_ = 0;
    secondsCaught_ = 0;
}

void FishLook::onLateFrame() {
    showHeart();
    if (fish_->isPescato) leap();
}

void FishLook::showHeart() {
    const bool isInLove = fish_->isAmmaliato && !fish_->isPescato;
    // Size 0 marks the start of a lure, so the sound comes once. A fish that finds a hook again
    // before its heart has shrunk away stays silent.
    if (isInLove && heartSize_ == 0) Play(sound::nibble);
    heartSize_ = moveTowards(heartSize_, isInLove ? 1 : 0, kHeartGrowthRate * Time::delta());
    const Giocatore side = fish_->ammaliatore;
    heart->setSprite(bySide(side, art::heartRed, art::heartBlue));
    heart->node()
        .scaled(heartSize_)
        .setPosition(node().toWorld(kHeartPlace) + forSide(side, kHeartOffset))
        .setEuler({0, 0, uprightFor(side)});
}

void FishLook::leap() {
    // The clock stands at 0 only until time is added below, so the splash and the change of depth
    // happen at the start of the leap.
    if (secondsCaught_ == 0) {
        splash->play();
        figure->get<SortingGroup>()->setOrder(Depth::kCatch);
    }
    secondsCaught_ += Time::delta();
    const float swell = 1 + kLeapSwell * std::sin(kPi * secondsCaught_ / kLeapSeconds);
    // The swell peaks at 1.45 after 0.625 s. The other factor stays 1 until 1.05 s and then falls,
    // to 0.5 at 1.15 s.
    figure->scaled(swell * clamp01((kLeapSeconds - secondsCaught_) / kVanishSeconds));
}

}  // namespace brenvale::fishing
