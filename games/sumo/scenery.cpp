#include <array>
#include <cmath>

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

void fan(Node& stand, ControllerSumo& match, Giocatore side, std::size_t seat) {
    const Vec2 place = forSide(side, kSeats[seat]);
    Node& node = stand.child("Fan").at(place);
    picture(node, art::cushion, kFanOrder);
    // Each faces the ring.
    const Vec2 toRing = -place.normalized();
    node.turned(kRadToDeg * std::atan2(-toRing.x, toRing.y));
    Fan& fan = *node.add<Fan>();
    fan.favourite = side;
    fan.phase = 0.37F * static_cast<float>(seat);
    fan.ball = match.sumokaRosso->node();
    fan.body = picture(node, art::fan, kFanOrder + 1)
                   ->setColor(kKimonos[(seat + (IsBlu(side) ? 2 : 0)) % kKimonos.size()])
                   .node();
    fan.head = picture(*fan.body, art::fanHead, kFanOrder + 3, {0, 0.2F})->node();
    fan.hand = marker(*fan.body, {0.5F, 0.1F});
    picture(*fan.hand, bySide(side, art::uchiwaRed, art::uchiwaBlue), kFanOrder + 2);
    match.eventoOnPunto.bind(fan, &Fan::reactToPoint);
}

}  // namespace

void scenery(Node& root, ControllerSumo& match) {
    for (std::size_t corner = 0; corner < kTassels.size(); ++corner) {
        const float x = corner % 2 == 0 ? -1.F : 1.F;
        const float y = corner < 2 ? 1.F : -1.F;
        picture(root, art::tassel, Order::kAbove - 2, Vec2{x, y} * (kHalfPlatform - 0.2F))
            ->setColor(kTassels[corner]);
    }
    Node& stand = root.child("Crowd");
    for (const Giocatore side : kSides) {
        for (std::size_t seat = 0; seat < kSeats.size(); ++seat) fan(stand, match, side, seat);
    }
}

}  // namespace brenvale::sumo
