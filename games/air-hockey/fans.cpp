#include "games/air-hockey/fans.h"

#include <array>

#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/air-hockey/Content.h"

namespace brenvale::air_hockey {
namespace {

// Red's places; blue's are opposite.
constexpr std::array<Vec2, 7> kSeats{{{-7.25F, -4.2F},
                                      {-7.25F, -7.2F},
                                      {-2.4F, -12.88F},
                                      {0, -12.88F},
                                      {2.4F, -12.88F},
                                      {7.25F, -7.2F},
                                      {7.25F, -4.2F}}};
constexpr std::array<Vec2, 4> kSnacks{{{-7.2F, -9.5F}, {-4.8F, -12.1F}, {4.8F, -12.1F}, {7.2F, -9.5F}}};

/// Sways and blinks once in `seconds`.
void fan(Node& seat, Sprite animal, float seconds) {
    picture(seat, art::stool, Order::kGround);
    Node& body = picture(seat, animal, Order::kGround + 1, {0, -0.25F})->node();
    Node& eyes = picture(body, art::eyes, Order::kGround + 2, {0, 1.35F})->node();
    loop(seat, Clip("Sway", seconds)
                   .turn(body, {{0, -4}, {seconds / 2, 4}, {seconds, -4}})
                   .squash(eyes, {{1, {1, 1}}, {1.08F, {1, 0.15F}}, {1.16F, {1, 1}}}));
}

}  // namespace

void fans(Node& root) {
    for (const Giocatore side : kSides) {
        Node& stand = root.child("Fans").turned(uprightFor(side));
        const std::array animals{bySide(side, art::bearRed, art::bearBlue),
                                 bySide(side, art::walrusRed, art::walrusBlue)};
        for (std::size_t i = 0; i < kSeats.size(); ++i)
            fan(stand.child("Seat").at(kSeats[i]), animals[i % 2], 2.4F + 0.17F * static_cast<float>(i));
        for (const Vec2 place : kSnacks) picture(stand, art::snacks, Order::kGround, place);
    }
}

}  // namespace brenvale::air_hockey
