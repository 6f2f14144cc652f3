#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/checkers/Content.h"
#include "games/checkers/layout.h"
#include "games/checkers/parts.h"

namespace brenvale::checkers {
namespace {

/// From the board's middle to either end of the table; beyond lies the rug, which is the camera's
/// background seen through a woven pattern, so that it takes the colour of the side to move.
constexpr float kTableHalf = 6.9F;
constexpr float kEdgeHeight = 0.6F;

void ground(Node& root) {
    const Vec2 view = widestView(kField) + Vec2{2, 2};
    picture(root, art::rug, Order::kBackdrop)->setTiled(view);
    picture(root, art::tabletop, Order::kBackdrop + 1)->setTiled({view.x, 2 * kTableHalf});
    for (const Giocatore side : kSides) {
        Node& end = root.child("Table end").turned(uprightFor(side));
        picture(end, art::tableEdge, Order::kBackdrop + 2, {0, -kTableHalf - kEdgeHeight / 2 + 0.02F})
            ->setTiled({view.x, kEdgeHeight});
    }
}

/// A sparrow that hops about a few crumbs and pecks at them.
void sparrow(Node& root, Vec2 place) {
    picture(root, art::crumbs, Order::kGround, place + Vec2{0.35F, 0.05F});
    Node& bird = root.child("Sparrow").at(place);
    Node& body = picture(bird, art::sparrowBody, Order::kGround + 1)->node();
    Node& head = picture(body, art::sparrowHead, Order::kGround + 2, {0, 0.38F})->node();
    loop(bird,
         Clip("Hop about", 9)
             .move(bird, {{0, {}},
                          {2.2F, {}},
                          {2.45F, {0.3F, -0.25F, 0}},
                          {5, {0.3F, -0.25F, 0}},
                          {5.25F, {0.55F, 0.2F, 0}},
                          {7.6F, {0.55F, 0.2F, 0}},
                          {7.9F, {}}})
             .turn(bird, {{0, -70}, {2.2F, -70}, {2.4F, 20}, {5, 20}, {5.2F, 80}, {7.6F, 80}, {7.85F, -70}})
             .squash(body, {{0, {1, 1}},
                            {2.3F, {1.12F, 1.12F}},
                            {2.45F, {1, 1}},
                            {5.1F, {1.12F, 1.12F}},
                            {5.25F, {1, 1}},
                            {7.75F, {1.12F, 1.12F}},
                            {7.9F, {1, 1}}})
             .squash(head, {{0, {1, 1}},
                            {0.8F, {1, 1}},
                            {0.9F, {0.85F, 0.8F}},
                            {1, {1, 1}},
                            {1.2F, {0.85F, 0.8F}},
                            {1.3F, {1, 1}},
                            {3.4F, {1, 1}},
                            {3.5F, {0.85F, 0.8F}},
                            {3.6F, {1, 1}},
                            {6.3F, {1, 1}},
                            {6.4F, {0.85F, 0.8F}},
                            {6.5F, {1, 1}},
                            {6.6F, {0.85F, 0.8F}},
                            {6.7F, {1, 1}}})
             .turn(head,
                   {{0, 0}, {1.6F, 0}, {1.8F, 25}, {2.1F, 0}, {4.2F, 0}, {4.4F, -30}, {4.8F, 0}, {9, 0}}));
}

void lemonade(Node& root, Vec2 place) {
    Node& glass = picture(root, art::lemonade, Order::kGround, place)->node();
    swing(glass, 2, 0.15F);
}

}  // namespace

void scenery(Node& root) {
    ground(root);
    // In the corners, clear of the turn markers beside the board and of the score at the lower left.
    lemonade(root, {3.45F, -5.55F});
    picture(root, art::coffee, Order::kGround, {3.45F, 5.6F})->node().turned(150);
    sparrow(root, {-3.4F, 5.5F});
}

}  // namespace brenvale::checkers
