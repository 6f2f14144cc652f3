#include "games/traffic/VehicleLook.h"

#include <array>

#include "app/content/Palette.h"
#include "app/content/kit/loops.h"
#include "games/traffic/layout.h"

namespace brenvale::traffic {
namespace {

/// Paints for the family car: anything but the players' red and blue.
constexpr std::array kPaints{Palette::kLeaf, Palette::kSea,  Palette::kPlum,
                             Palette::kSun,  Palette::kWood, Palette::kCream};
/// World units past the edge in which a vehicle drops out of sight, and the degrees it turns meanwhile.
constexpr float kFallDepth = 3.2F;
constexpr float kFallTurn = 35;

}  // namespace

void VehicleLook::onFrame() {
    const float x = node().position().x;
    if (x < lastX_) Repaint();
    lastX_ = x;
    Tumble(x - kBrokenEdge);
    const bool shut = isBlinking(static_cast<float>(Time::now()) + blinkOffset, blinkPeriod);
    for (const Ref<Node>& lid : lids) lid->setActive(shut);
}

void VehicleLook::Repaint() {
    const auto pick = static_cast<std::size_t>(random_.range(0, static_cast<int>(kPaints.size())));
    paint->setColor(kPaints.at(pick));
}

void VehicleLook::Tumble(float past) const {
    const float share = clamp01(past / kFallDepth);
    for (const Ref<Node>& kind :
         {ostacolo->oggettoAutobus, ostacolo->oggettoMacchina, ostacolo->oggettoCamion}) {
        if (!kind->isActive()) continue;
        Node& body = *kind->find(kBodyName);
        body.setLocalScale(Vec3::one() * (1 - share));
        body.turned(share * kFallTurn);
    }
}

}  // namespace brenvale::traffic
