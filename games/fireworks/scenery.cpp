#include "app/content/kit/loops.h"
#include "app/content/kit/stage.h"
#include "games/fireworks/Content.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

/// The string of lanterns across the middle: how many, and how far apart in world units.
constexpr int kLanterns = 7;
constexpr float kLanternSpacing = 1.5F;

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::sky, kField);
    picture(root, art::garland, Order::kGround + 2)->setTiled({kField.x + 6, 0.6F});
    for (int i = 0; i < kLanterns; ++i) {
        const float x = (static_cast<float>(i) - (kLanterns - 1) / 2.0F) * kLanternSpacing;
        Node& lantern = root.child("Lantern").at({x, -0.25F, 0});
        picture(lantern, art::paperLantern, Order::kGround + 3, {0, -0.3F, 0});
        swing(lantern, 6, 0.35F + 0.05F * static_cast<float>(i % 3));
    }
}

}  // namespace brenvale::fireworks
