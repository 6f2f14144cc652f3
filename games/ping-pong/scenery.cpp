/*
 * Dresses the hall round the table once, when `scenery` is called: the floor, then the props
 * behind each end, then the stands and their fans. What happens later hangs on
 * `ball.eventoOnPunto`: one handler plays the sounds for the whole hall, and each fan adds its own
 * for confetti. Places are written for red's end and the right-hand wing, and `stands` mirrors
 * them for the left, so changing one constant moves its counterparts too.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/Crowd.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/Fan.h"
#include "games/ping-pong/layout.h"
#include "games/ping-pong/parts.h"

namespace brenvale::ping_pong {
namespace {

// Places are given for red's end.
constexpr Vec2 kStand{11.9F, -6.7F};
constexpr std::array kSeats{Vec2{9.35F, -5.2F}, Vec2{9.35F, -8.8F}, Vec2{12.9F, -5.2F}, Vec2{12.9F, -8.8F}};
constexpr Vec2 kBarrier{0, -18.7F};
constexpr Vec2 kEmblem{0, -14.4F};
constexpr int kCrowdOrder = Order::kGround + 5;
constexpr int kConfettiEach = 7;
/// Seconds that the stands cheer or sulk after a point.
constexpr float kMoodSeconds = 1.4F;
/// World units that a glad fan hops up, and hops a second.
constexpr float kHopHeight = 0.5F;
constexpr float kHopsPerSecond = 3.2F;

// Every fan has an emitter of its own, so a point sets off `kConfettiEach` pieces from each seat
// on the scorer's side, and more seats mean more confetti.
void confetti(Node& seat, Pallina& ball, Giocatore side) {
    const Ref<ParticleEmitter> emitter =
        particles(seat, Depth::kConfetti, confettiOf(side, {0.6F, 1.1F}, {4, 11}, {0.3F, 0.5F}));
    ball.eventoOnPunto.bind(emitter, [emitter, side](Giocatore scorer) {
        if (scorer == side) emitter->emit(kConfettiEach);
    });
}

/// A fan in the stand beside the table, on the side of the table that `seat` is.
void dress(CrowdFan& seat, Pallina& ball) {
    const std::array heads{art::bear, art::rabbit, art::cat, art::frog, art::pig};
    Fan& fan = *seat.body.add<Fan>();
    fan.ball = ball.node();
    fan.body = seat.body.child("Body");
    // Heads go round by seat number: with five heads, seat 7 gets number 2, the cat.
    fan.head = picture(*fan.body, heads.at(seat.number % heads.size()), kCrowdOrder + 2, {0, 0.75F})->node();
    fan.face = picture(*fan.head, art::faceWatch, kCrowdOrder + 3);
    // The flag is in the paw nearer to the table.
    Node& torso = picture(*fan.body, bySide(seat.side, art::fanRed, art::fanBlue), kCrowdOrder)->node();
    // The flag is a child of the torso, so this flip carries it along. At a seat with x = 12.9 its
    // -0.85 points left, to the table; at x = -12.9 the scale of -1 turns that into +0.85, again
    // to the table.
    torso.scaled({sign(seat.seat.place.x), 1, 1});
    fan.flag =
        picture(torso, bySide(seat.side, art::flagRed, art::flagBlue), kCrowdOrder + 4, {-0.85F, -0.45F})
            ->node();
    confetti(seat.body, ball, seat.side);
}

void stands(Node& floor, Pallina& ball) {
    std::vector<Seat> seats;
    for (const float wing : {-1.F, 1.F}) {
        const Vec2 mirror{wing, 1};
        for (const Giocatore side : kSides) {
            // True for red's stand on the left and blue's on the right; the other two keep the
            // picture as drawn.
            putProp(floor, side, Order::kGround, {art::stand, scale(kStand, mirror)})
                ->setFlipX((wing < 0) == IsRosso(side));
        }
        for (const Vec2 seat : kSeats) seats.push_back({scale(seat, mirror)});
    }
    crowd(floor, *ball.controller, seats, [&ball](CrowdFan& fan) { dress(fan, ball); },
          {.moodSeconds = kMoodSeconds, .hopHeight = kHopHeight, .hopsPerSecond = kHopsPerSecond});
}

void end(Node& floor, Giocatore side) {
    putProp(floor, side, Order::kGround - 1,
            {bySide(side, art::emblemRed, art::emblemBlue), kEmblem, uprightFor(side)});
    putProps(floor, side, Order::kGround,
             {{art::barrier, kBarrier},
              {art::bucket, {-9.1F, -16.2F}},
              {art::plant, {9.6F, -16.4F}},
              {art::plant, {-13, -12.8F}},
              {art::towel, {13, -12.8F}, 12},
              {bySide(side, art::bagRed, art::bagBlue), {-5, -21.4F}, -7},
              {art::towel, {1.6F, -21.5F}, -9},
              {art::bucket, {7, -21.5F}}});
}

}  // namespace

void scenery(Node& root, Pallina& ball) {
    Node& floor = root.child("Hall").turned(kLyingFlat);
    backdrop(floor, art::floor, kField);
    for (const Giocatore side : kSides) end(floor, side);
    stands(floor, ball);
    // Takes no scorer, because both sounds play whoever wins the point.
    ball.eventoOnPunto.bind([] {
        Play(sound::drop);
        Play(sound::cheer);
    });
}

}  // namespace brenvale::ping_pong
