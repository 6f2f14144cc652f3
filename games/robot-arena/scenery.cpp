#include <vector>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/robot-arena/Content.h"
#include "games/robot-arena/layout.h"
#include "games/robot-arena/parts.h"

namespace brenvale::robot_arena {
namespace {

constexpr float kStandsStart = 8.5F;
constexpr float kRowDepth = 1.4F;  // The height of art/bench.svg.
constexpr int kRows = 5;
constexpr float kSeatWidth = 1.25F;
/// World units from the middle to the rows along the sides, which wide screens show.
constexpr float kFlankStart = 7.1F;

/// The scores are health, so the crowd cheers the side that lands a blow.
constexpr CrowdTuning kFans{.bobHeight = 0.14F,
                            .cycleSeconds = 0.7F,
                            .cycleSpread = 0.8F,
                            .moodSeconds = 0.8F,
                            .hopHeight = 0.35F,
                            .hopsPerSecond = 3.5F,
                            .seed = 7};

/// `seats` side by side, centred on `middle`, in a row turned by `turn` degrees.
void row(std::vector<Seat>& seats, Vec2 middle, int count, float turn = 0) {
    const Vec2 half = rotated({static_cast<float>(count - 1) / 2 * kSeatWidth, 0}, turn);
    const Vec2 centre = rotated(middle, turn);
    for (const Seat& seat : seatsAlong(centre - half, centre + half, count, 0, turn)) seats.push_back(seat);
}

/// A robot that is never its neighbour's twin.
void dress(CrowdFan& fan, int& kind) {
    constexpr std::array kFans{art::fanDome, art::fanBox, art::fanTall, art::fanCyclops};
    const int kinds = static_cast<int>(kFans.size());
    kind = (kind + fan.random.range(1, kinds)) % kinds;
    picture(fan.body, kFans.at(static_cast<std::size_t>(kind)), Order::kBackdrop + 1)
        ->setFlipX(fan.random.value() < 0.5F);
}

}  // namespace

void scenery(Node& root, ControllerRobotArena& match) {
    const Vec2 size{widestView(kField).x, kRows * kRowDepth};
    std::vector<Seat> seats;
    for (int index = 0; index < kRows; ++index) {
        const float y = -kStandsStart - (static_cast<float>(index) + 0.55F) * kRowDepth;
        row(seats, {0, y}, 14 + index % 2);
    }
    // Seen on wide screens only.
    row(seats, {0, -kFlankStart}, 13, 90);
    row(seats, {0, -kFlankStart - kRowDepth}, 12, 90);

    for (const Giocatore side : kSides) {
        Node& end = root.child("Stand").turned(uprightFor(side));
        picture(end, art::bench, Order::kBackdrop, {0, -kStandsStart - size.y / 2})->setTiled(size);
    }
    int kind = 0;
    crowd(root, match, seats, [&kind](CrowdFan& fan) { dress(fan, kind); }, kFans);
}

}  // namespace brenvale::robot_arena
