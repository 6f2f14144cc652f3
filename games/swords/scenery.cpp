#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/swords/Content.h"
#include "games/swords/layout.h"
#include "games/swords/parts.h"

namespace brenvale::swords {
namespace {

/// World units from the middle to the inner edge of the wooden floor at each end.
constexpr float kEndFloor = 17.6F;
/// The rack under a waiting sword: its middle in the sword's space, and the lean of a waiting sword.
constexpr Vec2 kRackCentre{0, 2.1F};
constexpr float kRestLean = -12;

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::tatami, kField);
    const Vec2 view = widestView(kField);
    picture(root, art::midline, Order::kGround)->setTiled({view.x, 0.6F});
    const float depth = view.y / 2 - kEndFloor;
    for (const Giocatore end : kSides) {
        Node& floor = picture(root, art::planks, Order::kGround + 1,
                              Vec3(forSide(end, {0, -(kEndFloor + depth / 2)}), 0))
                          ->setTiled({view.x, depth})
                          .node();
        floor.turned(uprightFor(end));
        // Each side's rack, in its colour, lying under the sword that waits on it.
        const float lean = uprightFor(end) + kRestLean;
        const Vec2 rest = forSide(end, {0, -kRestY});
        picture(root, bySide(end, art::rackRed, art::rackBlue), Order::kGround + 2,
                Vec3(rest + rotated(kRackCentre, lean), 0))
            ->node()
            .turned(lean);
    }
}

}  // namespace brenvale::swords
