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
constexpr std::array kSeatRows{-5.6F, -8.8F, -12.F};
constexpr std::array kBehindTheBasket{Vec2{-6.9F, -18.9F}, Vec2{6.9F, -18.9F}};
constexpr int kOwlOrder = Order::kGround + 10;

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

void owl(Node& ground, ControllerBasket& match, Giocatore side, Vec2 seat, std::size_t number) {
    const std::array plumage{Color::hex(0xF2C9A0), Color::hex(0xFFF6E5), Color::hex(0xB9B4CC),
                             Color::hex(0xFFD466), Color::hex(0xF7B6C6)};
    const Color feathers = plumage.at(number % plumage.size());
    Owl& owl = *ground.child("Owl").at(forSide(side, seat)).turned(uprightFor(side)).add<Owl>();
    owl.favourite = side;
    owl.phase = 0.83F * static_cast<float>(number);
    owl.ball = match.pallaTrans;
    owl.body = picture(owl.node(), art::owl, kOwlOrder)->setColor(feathers).node();
    picture(*owl.body, bySide(side, art::owlKitRed, art::owlKitBlue), kOwlOrder + 1);
    owl.eyes = picture(*owl.body, art::eyesOpen, kOwlOrder + 2);
    const auto wing = [&](float x) -> Node& {
        return picture(*owl.body, art::wing, kOwlOrder + 3, {x, -0.15F})
            ->setColor(feathers)
            .setFlipX(x < 0)
            .node();
    };
    owl.wings = {wing(-0.85F), wing(0.85F)};
    match.eventoOnPunto.bind(owl, &Owl::reactToPoint);
}

}  // namespace

void scenery(Node& root, ControllerBasket& match) {
    Node& ground = root.child("Park").turned(kLyingFlat);
    backdrop(ground, art::grass, kField);
    picture(ground, art::court, Order::kGround);
    std::size_t number = 0;
    for (const Giocatore side : kSides) {
        props(ground, side);
        for (const float column : {-kBenchColumn, kBenchColumn}) {
            for (const float row : kSeatRows) owl(ground, match, side, {column, row}, number++);
        }
        for (const Vec2 seat : kBehindTheBasket) owl(ground, match, side, seat, number++);
    }
}

}  // namespace brenvale::basketball
