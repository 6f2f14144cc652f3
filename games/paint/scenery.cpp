/*
 * Lays out the room: clutter at both ends, the floor with the gaps between its boards, a sleeping
 * cat and a tray. The order numbers decide what covers what: clutter and tray lie under the floor
 * picture, the gaps and the cat above it. The cat's breathing and snores run by themselves once
 * they are set up.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/paint/Content.h"
#include "games/paint/layout.h"
#include "games/paint/parts.h"

namespace brenvale::paint {
namespace {

constexpr int kBoards = 9;

/// Each is laid twice, once for either end of the room.
void clutter(Node& root, Giocatore side) {
    const Prop props[] = {
        {art::creases, {-5.4F, -5}, 80},
        {art::creases, {5.4F, -3.6F}, 100},
        {art::creases, {2.6F, -9.4F}, 10},
        {art::creases, {-1, -11.2F}, -10},
        {art::creases, {-6.8F, -1}, 60},
        {art::spots, {-5.25F, -2.2F}, 10},
        {art::spots, {1.7F, -8.5F}, 70},
        {art::spots, {5.3F, -5.6F}, 190},
        {art::spots, {-6.7F, -8.4F}, 130},
        {art::spots, {0.2F, -10.6F}, 250},
        {bySide(side, art::tinRed, art::tinBlue), {-4.65F, -8.95F}, -uprightFor(side)},
        {bySide(side, art::brushRed, art::brushBlue), {-5.22F, -6.1F}, 2},
        {bySide(side, art::cheese, art::tapeRoll), {5.45F, -2.6F}, 20},
        // Only tall screens show these,
        {art::ladder, {-3.2F, -11.5F}, 84},
        {bySide(side, art::tapeRoll, art::cheese), {1.5F, -11.2F}, 20},
        // and only wide ones these.
        {art::ladder, {7, -3.9F}, -3},
        {bySide(side, art::tapeRoll, art::cheese), {-6.7F, -4.2F}},
    };
    for (Prop prop : props) {
        // putProp gets the turn for the side on top of the prop's own. The tin's own is
        // -uprightFor(side), so the two cancel and it gets 0 at either end.
        prop.degrees += uprightFor(side);
        putProp(root, side, Order::kGround - 1, prop);
    }
}

void sleepingCat(Node& root, Vec2 place) {
    constexpr float kBreath = 3;
    Node& cat = picture(root, art::cat, Order::kGround + 3, place)->node();
    loop(cat, Clip("Breathe", kBreath)
                  .squash(cat, {{0, {1, 1}}, {kBreath / 2, {1.02F, 1.06F}}, {kBreath, {1, 1}}}));
    // The emitter isn't kept for anyone to play, so it has to start by itself. A snore drifts 0.45
    // * 1.8 = 0.81 units and swells from 0.2 to 0.44.
    particles(cat.child("Snores").at({0.9F, 0.3F}), Order::kGround + 4,
              {.sprite = art::snore,
               .rate = 0.9F,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = 1.8F,
               .speed = 0.45F,
               .size = 0.2F,
               .direction = {0.5F, 1, 0},
               .spread = 10,
               .endScale = 2.2F});
}

/// They lie over the paint, so that the boards still show through it.
void gapsBetweenBoards(Node& root) {
    // Starts at 1 and stops before kBoards, so nine boards get eight gaps and none on the outer
    // edges.
    for (int gap = 1; gap < kBoards; ++gap) {
        // On a floor 9 wide, gap 1 lies at (1/9 - 0.5) * 9 = -3.5 and gap 8 at 3.5.
        const float x = (static_cast<float>(gap) / kBoards - 0.5F) * kFloor.x;
        picture(root, art::gap, Order::kGround + 2, {x, 0})->setSize({art::gap.size().x, kFloor.y});
    }
}

}  // namespace

void scenery(Node& root) {
    for (const Giocatore side : kSides) clutter(root, side);
    picture(root, art::floor, Order::kGround);
    gapsBetweenBoards(root);
    sleepingCat(root, {-2.3F, -9});
    picture(root, art::tray, Order::kGround - 1, {2.3F, 8.98F})->node().turned(-4);
}

}  // namespace brenvale::paint
