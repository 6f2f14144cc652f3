#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/math/Random.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/Crowd.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kStandsStart = 8.5F;
constexpr float kRowDepth = 1.4F;  // The height of art/bench.svg.
constexpr int kRows = 5;
constexpr float kSeatWidth = 1.25F;

/// `seats` spectators side by side, centred on `middle` of the stand.
void row(Node& stand, Vec2 middle, int seats, RandomStream& random) {
    constexpr std::array kFans{art::fanDome, art::fanBox, art::fanTall, art::fanCyclops};
    const int kinds = static_cast<int>(kFans.size());
    int kind = 0;
    for (int seat = 0; seat < seats; ++seat) {
        kind = (kind + random.range(1, kinds)) % kinds;  // Never its neighbour's twin.
        const float x = (static_cast<float>(seat) - static_cast<float>(seats - 1) / 2) * kSeatWidth;
        picture(stand, kFans.at(static_cast<std::size_t>(kind)), Order::kBackdrop + 1, middle + Vec2{x, 0})
            ->setFlipX(random.value() < 0.5F);
    }
}

}  // namespace

void scenery(Node& root) {
    RandomStream random(7);
    const Vec2 size{widestView(kField).x, kRows * kRowDepth};
    for (const Giocatore side : kSides) {
        Node& end = root.child("Stand").turned(uprightFor(side));
        picture(end, art::bench, Order::kBackdrop, {0, -kStandsStart - size.y / 2})->setTiled(size);
        Node& fans = end.child("Fans");
        for (int index = 0; index < kRows; ++index) {
            const float y = -kStandsStart - (static_cast<float>(index) + 0.55F) * kRowDepth;
            row(fans, {0, y}, 14 + index % 2, random);
        }
        fans.add<Crowd>();

        // Seen on wide screens only.
        Node& flank = end.child("Flank").turned(90);
        row(flank, {0, -7.1F}, 13, random);
        row(flank, {0, -7.1F - kRowDepth}, 12, random);
        flank.add<Crowd>();
    }
}

}  // namespace brenvale::robot_arena
