/*
 * Lays out what surrounds the arena: the floor picture, a small crowd of toys at each end and a
 * few loose props. One floor node, turned to lie flat, carries it all, so places are given as flat
 * pairs. The crowd kit calls dress for its fans, and dress hands back the eyes it made.
 */
#include <array>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {
namespace {

// The toys that watch from the floor, as red's end has them: in a row down the corner left of its stick.
constexpr Vec2 kFirstSeat{-2.55F, -2.45F};
constexpr Vec2 kLastSeat{-1.05F, -3.2F};
constexpr int kSeatsEach = 3;
constexpr float kToyScale = 0.8F;
constexpr Vec2 kHead{0, 0.42F};
constexpr Vec2 kEyes{0, 0.05F};
constexpr Vec2 kFlag{0.32F, 0.2F};

void dress(CrowdFan& fan) {
    struct Toy {
        Sprite body;
        Sprite head;
        Vec2 eyes;
    };
    const std::array toys{Toy{art::bear, art::bearHead, kEyes}, Toy{art::bunny, art::bunnyHead, kEyes},
                          Toy{art::frog, art::frogHead, {0, 0.16F}}};
    // The fan's number picks the toy in turn: with three toys, number 4 gives 4 % 3 = 1, the
    // bunny.
    const Toy& toy = toys.at(fan.number % toys.size());
    Node& body = fan.body.child("Toy").scaled(kToyScale);
    // The layers run from -60 for the body to -57 for the eyes, above the floor at -100 and below
    // a falling top at -50.
    picture(body, toy.body, Depth::kToys);
    picture(body, bySide(fan.side, art::flagRed, art::flagBlue), Depth::kToys + 1, kFlag)
        ->node()
        .turned(fan.random.range(-12.F, 12.F));
    Node& head = picture(body, toy.head, Depth::kToys + 2, kHead)->node();
    // The eyes hang from the head and the head from the body, so each follows its parent's
    // movement.
    fan.eyes = picture(head, art::fanEyes, Depth::kToys + 3, toy.eyes)->node();
}

void toys(Node& floor, ControllerBeyBlade& match) {
    crowd(floor, match, seatsAlong(kFirstSeat, kLastSeat, kSeatsEach), dress,
          {.leanDegrees = 4,
           .bobHeight = 0.04F,
           .cycleSeconds = 1.6F,
           .cycleSpread = 0.4F,
           .hopHeight = 0.22F,
           .hopsPerSecond = 3.5F});
    for (const Giocatore side : kSides) {
        putProps(floor, side, Depth::kToys,
                 {{bySide(side, art::block, art::blockB), {-2.45F, -4.5F}, 14},
                  {art::crayon, {-0.55F, -4.95F}, -9},
                  {art::marble, {1.1F, -3.2F}},
                  {art::marble, {1.35F, -3.45F}}});
    }
}

}  // namespace

void scenery(Node& root, ControllerBeyBlade& match) {
    Node& floor = root.child("Floor").turned(kLyingFlat);
    backdrop(floor, art::floor, kField)->setOrder(Depth::kFloor);
    toys(floor, match);
}

}  // namespace brenvale::spinning_tops
