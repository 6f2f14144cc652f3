#include <array>
#include <cmath>
#include <vector>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/sumo/Content.h"
#include "games/sumo/Fan.h"
#include "games/sumo/Sumoka.h"
#include "games/sumo/layout.h"
#include "games/sumo/parts.h"

namespace brenvale::sumo {
namespace {

constexpr int kFanOrder = Order::kGround + 10;
/// Seconds that the fans wave or sink after a bout.
constexpr float kMoodSeconds = 2;

/// Red's seats; blue's are opposite. The first four show on every screen, the rest where the screen is
/// taller or wider than 9:16.
constexpr std::array<Vec2, 11> kSeats{{{-3.6F, -6.75F},
                                       {3.6F, -6.75F},
                                       {-4.5F, -8.9F},
                                       {4.5F, -8.9F},
                                       {-2.6F, -10.9F},
                                       {0, -11.3F},
                                       {2.6F, -10.9F},
                                       {-6.6F, -2.7F},
                                       {-6.6F, -5.1F},
                                       {6.6F, -2.7F},
                                       {6.6F, -5.1F}}};
constexpr std::array kKimonos{Palette::kLeaf, Palette::kPlum, Palette::kSun, Palette::kSea, Palette::kCream};
/// The four tassels that hang over the ring's corners, from the roof above it.
constexpr std::array kTassels{Palette::kLeaf, Palette::kCream, Palette::kInk, Palette::kSun};

/// Red's seats, each turned to face the ring.
std::vector<Seat> seats() {
    std::vector<Seat> seats;
    for (const Vec2 place : kSeats) {
        const Vec2 toRing = -place.normalized();
        seats.push_back({place, kRadToDeg * std::atan2(-toRing.x, toRing.y)});
    }
    return seats;
}

void dress(CrowdFan& seat, const ControllerSumo& match) {
    const std::size_t number = seat.number % kSeats.size();
    picture(seat.place, art::cushion, kFanOrder);
    Fan& fan = *seat.body.add<Fan>();
    fan.ball = match.sumokaRosso->node();
    fan.body = picture(seat.body, art::fan, kFanOrder + 1)
                   ->setColor(kKimonos[(number + (IsBlu(seat.side) ? 2 : 0)) % kKimonos.size()])
                   .node();
    fan.head = picture(*fan.body, art::fanHead, kFanOrder + 3, {0, 0.2F})->node();
    fan.hand = marker(*fan.body, {0.5F, 0.1F});
    picture(*fan.hand, bySide(seat.side, art::uchiwaRed, art::uchiwaBlue), kFanOrder + 2);
}

}  // namespace

void scenery(Node& root, ControllerSumo& match) {
    for (std::size_t corner = 0; corner < kTassels.size(); ++corner) {
        const float x = corner % 2 == 0 ? -1.F : 1.F;
        const float y = corner < 2 ? 1.F : -1.F;
        picture(root, art::tassel, Order::kAbove - 2, Vec2{x, y} * (kHalfPlatform - 0.2F))
            ->setColor(kTassels[corner]);
    }
    // The fans swell and sink in their own way, so the crowd neither hops nor slumps them.
    crowd(root, match, seats(), [&match](CrowdFan& fan) { dress(fan, match); },
          {.moodSeconds = kMoodSeconds, .hopHeight = 0, .slump = 0});
}

}  // namespace brenvale::sumo
