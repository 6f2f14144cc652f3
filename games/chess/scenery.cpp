/*
 * Lays out the picnic around the chess board: a tilted blanket with lawn and hem at both ends, a
 * sleeping cat, still pictures of food and a strolling ladybird. scenery() hangs all of it on the
 * node it is given and takes that node's origin as the middle of the field. Looping clips and one
 * particle emitter make the movement, so no state is kept here.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/chess/Content.h"
#include "games/chess/layout.h"
#include "games/chess/parts.h"

namespace brenvale::chess {
namespace {

constexpr float kBlanketTilt = 5;
/// From the middle to the hem: a whole number of checks.
constexpr float kHalfBlanket = 6.4F;
/// The heights of the two tiles.
constexpr float kHemHeight = 0.8F;
constexpr float kLawnHeight = 6;

void ground(Node& root) {
    Node& ground = root.child("Ground").turned(kBlanketTilt);
    // One spare unit on each side makes up for the tilt: at the hem, 6.4 from the middle, 5
    // degrees shift the blanket sideways by about 0.56.
    const float width = widestView(kField).x + 2;
    picture(ground, art::gingham, Order::kBackdrop)->setTiled({width, 2 * kHalfBlanket});
    for (const Giocatore side : kSides) {
        // Both ends use the same offsets below the middle; the turn carries each set to its own
        // player's end.
        Node& end = ground.child("End").turned(uprightFor(side));
        // The lawn's centre is at -6.4 - 3 = -9.4, so its near edge meets the blanket at -6.4. The
        // hem, one order higher, straddles that seam.
        picture(end, art::lawn, Order::kBackdrop + 1, {0, -kHalfBlanket - kLawnHeight / 2})
            ->setTiled({width, kLawnHeight});
        picture(end, art::hem, Order::kBackdrop + 2, {0, -kHalfBlanket})->setTiled({width, kHemHeight});
    }
}

void sleepingCat(Node& root, Vec2 place) {
    Node& cat = root.child("Cat").at(place);
    Node& tail = picture(cat, art::catTail, Order::kGround, {1.05F, -0.45F})->node();
    Node& body = picture(cat, art::catBody, Order::kGround)->node();
    Node& head = picture(cat, art::catHead, Order::kGround, {-0.85F, -0.2F})->node().turned(10);
    // Each track ends on the value it began with, so the loop has no jump.
    loop(cat, Clip("Sleep", 3.6F)
                  .squash(body, {{0, {1, 1}}, {1.6F, {1.02F, 1.06F}}, {3.6F, {1, 1}}})
                  .turn(head, {{0, 0}, {1.6F, -4}, {3.6F, 0}})
                  .turn(tail, {{0, 0}, {2, 0}, {2.4F, 16}, {2.8F, -5}, {3.2F, 8}, {3.6F, 0}}));
    particles(head.child("Snores").at({-0.6F, 0.6F}), Order::kPiece,
              {.sprite = art::snore,
               .rate = 0.9F,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = 2.2F,
               .speed = 0.45F,
               .size = 0.22F,
               .direction = {-0.5F, 1, 0},
               .spread = 10,
               .endScale = 2.2F});
}

void ladybird(Node& root, Vec2 centre) {
    Node& orbit = root.child("Ladybird").at(centre);
    Node& beetle = picture(orbit, art::ladybird, Order::kGround, {0.35F, 0})->node();
    // The picture sits 0.35 from the node that turns, which makes it walk a circle. Equal
    // neighbouring keys, as at 3 and 4 seconds, are rests.
    loop(orbit, Clip("Stroll", 12).turn(orbit, {{0, 0}, {3, 110}, {4, 110}, {8, 250}, {9, 250}, {12, 360}}));
    loop(beetle, Clip("Waddle", 0.4F).turn(beetle, {{0, -5}, {0.2F, 5}, {0.4F, -5}}));
}

}  // namespace

void scenery(Node& root) {
    ground(root);
    sleepingCat(root, {-1.9F, 5.85F});
    picture(root, art::basket, Order::kGround, {1.9F, 6.35F});
    picture(root, art::biscuits, Order::kGround, {2.8F, -5.95F});
    picture(root, art::teacup, Order::kGround, {0.35F, -5.6F});
    picture(root, art::toast, Order::kGround, {-1.95F, -5.95F});
    ladybird(root, {1.1F, -7.3F});
}

}  // namespace brenvale::chess
