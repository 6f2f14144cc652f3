/*
 * Builds the surroundings of the rink under one root: sea and floe, a jetty for each side,
 * creatures and ice that bob, a shape circling in the deep, and falling snow. `scenery` calls the
 * helpers, which keep no state of their own; each adds pictures or particles and, where something
 * moves, a looping clip. What covers what is set by offsets from Order::kGround, so a new picture
 * needs a fitting offset.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/penguins/Content.h"
#include "games/penguins/layout.h"
#include "games/penguins/parts.h"

namespace brenvale::penguins {
namespace {

struct Drifter {
    Sprite sprite;
    Vec2 place;
    float degrees = 0;
};

/// Creatures face the middle of the screen.
void setAfloat(Node& root, const Drifter& drifter, float period) {
    Node& node = picture(root, drifter.sprite, Order::kGround - 1, drifter.place)
                     ->setFlipX(drifter.place.x < 0)
                     .node();
    node.turned(drifter.degrees);
    // Both tracks end on the values they begin with, so the loop has no jump. The turn peaks at
    // half the period and the shift at a third, which keeps the two from moving in step.
    loop(node, Clip("Bob", period)
                   .turn(node, {{0, -3}, {period / 2, 3}, {period, -3}})
                   .move(node, {{0, {}}, {period / 3, {0.1F, 0.15F}}, {period, {}}}));
}

void drifters(Node& root) {
    const Drifter all[] = {
        {art::seal, {-8.7F, -18.4F}},
        {art::chicks, {8.6F, 18.2F}},
        {art::iceCake, {5.6F, -19.4F}, 20},
        {art::iceCake, {-5.6F, 19.3F}, 20},
        // Only tall screens show these,
        {art::whale, {-6.4F, -22.6F}},
        {art::whale, {6.6F, 22.2F}},
        {art::iceCake, {9, -23.4F}, 130},
        {art::iceCake, {-9, 23.4F}, 130},
        // and only wide ones these.
        {art::whale, {14.1F, 9}},
        {art::seal, {-13.7F, 8}},
        {art::iceCake, {13.2F, -8}, 75},
        {art::iceCake, {-13.2F, -10}, 250},
    };
    float period = 2.4F;
    // The period grows before each call, so the first row bobs in 2.6 seconds and the twelfth in
    // 4.8. No two rows share a rhythm, and moving a row changes its period.
    for (const Drifter& drifter : all) setAfloat(root, drifter, period += 0.2F);
}

/// The way back after a fall.
void jetty(Node& root, Giocatore side) {
    picture(root, bySide(side, art::jettyRed, art::jettyBlue), Order::kGround + 1, forSide(side, {0, -16.7F}))
        ->node()
        .turned(uprightFor(side));
}

void shapesInTheDeep(Node& root) {
    constexpr float kLap = 6;  // Seconds a circle; more swims slower.
    Node& node = picture(root, art::deepFish, Order::kGround + 2)->node();
    // Linear easing keeps the speed constant, so the seam where 360 degrees becomes 0 does not
    // show.
    loop(node, Clip("Circle", kLap).turn(node, {{0, 0}, {kLap, 360}}, Ease::Linear));
}

void snowfall(Node& root) {
    // The burst puts flakes in the air at once. After that, 14 a second living 3 seconds on
    // average keep about 42 in view.
    particles(root.child("Snowfall"), Order::kAbove,
              {.rate = 14,
               .burst = 30,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {2, 4},
               .speed = {1, 2},
               .size = {0.2F, 0.36F},
               .direction = {1, -0.6F, 0},
               .spread = 25,
               .area = widestView(kField),
               .endScale = 0.5F});
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::sea, kField);
    picture(root, art::floe, Order::kGround);
    for (const Giocatore side : kSides) jetty(root, side);
    drifters(root);
    shapesInTheDeep(root);
    snowfall(root);
}

}  // namespace brenvale::penguins
