/*
 * Puts seven supporters a side round the table and lays snacks at both ends. The seats, the tuning
 * and dress all go to crowd, which is also given the match; dress supplies the pictures for one
 * fan at a time.
 */
#include "games/air-hockey/fans.h"

#include <array>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/air-hockey/Content.h"

namespace brenvale::air_hockey {
namespace {

// Red's places; blue's are opposite.
constexpr std::array kSeats{Seat{{-7.25F, -4.2F}}, Seat{{-7.25F, -7.2F}}, Seat{{-2.4F, -12.88F}},
                            Seat{{0, -12.88F}},    Seat{{2.4F, -12.88F}}, Seat{{7.25F, -7.2F}},
                            Seat{{7.25F, -4.2F}}};
// Places at red's end; fans turns a parent node for each side, so one list serves both.
constexpr std::array<Vec2, 4> kSnacks{{{-7.2F, -9.5F}, {-4.8F, -12.1F}, {4.8F, -12.1F}, {7.2F, -9.5F}}};

constexpr CrowdTuning kFans{.leanDegrees = 4,
                            .cycleSeconds = 2.4F,
                            .cycleSpread = 0.42F,
                            .blinkSeconds = 2.9F,
                            .moodSeconds = 1.5F,
                            .hopHeight = 0.45F,
                            .hopsPerSecond = 3};

/// A bear or a walrus on a stool, in its side's colours.
void dress(CrowdFan& fan) {
    // The number is cut down to a seat before an animal is picked, because seven seats is an odd
    // count: fan 7 gives 7 % 7 % 2 = 0, a bear like fan 0, where 7 % 2 alone would give a walrus.
    const std::array animals{bySide(fan.side, art::bearRed, art::bearBlue),
                             bySide(fan.side, art::walrusRed, art::walrusBlue)};
    picture(fan.place, art::stool, Order::kGround);
    Node& body = picture(fan.body, animals.at(fan.number % kSeats.size() % animals.size()),
                         Order::kGround + 1, {0, -0.25F})
                     ->node();
    // A child of the body's picture, so the eyes move with it.
    fan.eyes = picture(body, art::eyes, Order::kGround + 2, {0, 1.35F})->node();
}

}  // namespace

void fans(Node& root, ControllerHockey& match) {
    crowd(root, match, kSeats, dress, kFans);
    for (const Giocatore side : kSides) {
        Node& end = root.child("Snacks").turned(uprightFor(side));
        for (const Vec2 place : kSnacks) picture(end, art::snacks, Order::kGround, place);
    }
}

}  // namespace brenvale::air_hockey
