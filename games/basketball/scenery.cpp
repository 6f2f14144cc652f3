/*
 * Lays out what surrounds the court: grass, the court's picture, props at both ends and a crowd of
 * owls. scenery() turns one ground node flat and hangs everything on it, then hands crowd() the
 * seats of red's end and a callback that dresses a fan as an owl. The owls take the ball's node
 * from the match, so ball() has to run before.
 */
#include <algorithm>
#include <iterator>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/basketball/Content.h"
#include "games/basketball/ControllerBasket.h"
#include "games/basketball/Owl.h"
#include "games/basketball/layout.h"
#include "games/basketball/parts.h"

namespace brenvale::basketball {
namespace {

// Places are given for red's end; blue's is the same, turned half round.
constexpr float kBenchColumn = 10.75F;
constexpr float kNearestRow = -5.6F;
// Midway between the two rows lies -8.8, where props() puts the benches; move one and the other
// must follow.
constexpr float kFarthestRow = -12;
constexpr int kRows = 3;
// Past the end wall at z -15.8, yet inside the view, which ends at 21.6, half of kField's 43.2.
constexpr std::array kBehindTheBasket{Vec2{-6.9F, -18.9F}, Vec2{6.9F, -18.9F}};
// Above the benches and other props, which are drawn at 1 over the ground. The layers of an owl
// take 10 to 13: body, kit, eyes, wings.
constexpr int kOwlOrder = Order::kGround + 10;
/// Seconds that the owls flap or droop after a point.
constexpr float kMoodSeconds = 1.7F;
/// World units that a glad owl hops up, and hops a second.
constexpr float kHopHeight = 0.55F;
// In a mood of 1.7 seconds this leaves time for nearly five hops (2.9 * 1.7 = 4.9).
constexpr float kHopsPerSecond = 2.9F;
/// Of its height, by which a glum owl sinks.
constexpr float kSlump = 0.12F;

void props(Node& ground, Giocatore side) {
    putProps(ground, side, Order::kGround + 1,
             {{art::bench, {-kBenchColumn, -8.8F}},
              {art::bench, {kBenchColumn, -8.8F}},
              {art::flowers, {-10.8F, -15.5F}},
              {art::radio, {10.8F, -15.5F}},
              {art::flowers, {13.9F, -2}},
              {art::flowers, {-13.6F, -10.5F}},
              {art::flowers, {1.5F, -26}},
              {art::flowers, {13.8F, -15}},
              {art::picnic, {-2.6F, -23.9F}},
              {art::radio, {2.2F, -23.3F}},
              {art::tree, {-12.2F, -19.6F}, 0, 1.1F},
              {art::tree, {12.4F, -20}},
              {art::tree, {-15.6F, -4.5F}},
              {art::tree, {15.8F, -9}, 0, 1.1F},
              {art::tree, {-9.4F, -25.2F}},
              {art::tree, {8, -25}, 0, 1.1F}});
}

void owl(CrowdFan& seat, const ControllerBasket& match) {
    const std::array plumage{Color::hex(0xF2C9A0), Color::hex(0xFFF6E5), Color::hex(0xB9B4CC),
                             Color::hex(0xFFD466), Color::hex(0xF7B6C6)};
    // The colours repeat after five seats: number 7 gets the third, since 7 % 5 is 2.
    const Color feathers = plumage.at(seat.number % plumage.size());
    Owl& owl = *seat.body.add<Owl>();
    owl.ball = match.pallaTrans;
    owl.body = picture(seat.body, art::owl, kOwlOrder)->setColor(feathers).node();
    picture(*owl.body, bySide(seat.side, art::owlKitRed, art::owlKitBlue), kOwlOrder + 1);
    owl.eyes = picture(*owl.body, art::eyesOpen, kOwlOrder + 2);
    const auto wing = [&](float x) -> Node& {
        return picture(*owl.body, art::wing, kOwlOrder + 3, {x, -0.15F})
            ->setColor(feathers)
            .setFlipX(x < 0)
            .node();
    };
    // One wing on either side of 0: Owl::show() reads the sign of x to flap them in opposite
    // directions.
    owl.wings = {wing(-0.85F), wing(0.85F)};
}

}  // namespace

void scenery(Node& root, ControllerBasket& match) {
    // Lying flat, it turns the second number of a place below into z.
    Node& ground = root.child("Park").turned(kLyingFlat);
    backdrop(ground, art::grass, kField);
    picture(ground, art::court, Order::kGround);
    for (const Giocatore side : kSides) props(ground, side);
    std::vector<Seat> seats;
    for (const float column : {-kBenchColumn, kBenchColumn})
        std::ranges::copy(seatsAlong({column, kNearestRow}, {column, kFarthestRow}, kRows),
                          back_inserter(seats));
    for (const Vec2 seat : kBehindTheBasket) seats.push_back({seat});
    crowd(ground, match, seats, [&match](CrowdFan& fan) { owl(fan, match); },
          {.moodSeconds = kMoodSeconds,
           .hopHeight = kHopHeight,
           .hopsPerSecond = kHopsPerSecond,
           .slump = kSlump});
}

}  // namespace brenvale::basketball
