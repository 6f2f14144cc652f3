#include <cmath>

#include "app/content/kit/stage.h"
#include "games/penalties/Content.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {
namespace {

constexpr float kLineWidth = 0.32F;
constexpr float kBoardsHeight = 1.5F;
constexpr float kBoardsBase = 13.6F;
/// The front of the six-yard box, and how far its sides lean out on the way.
constexpr float kBoxFront = 2.6F;
constexpr float kBoxHalf = 11;
constexpr float kBoxLean = 0.9F;
constexpr float kAreaFront = -18.3F;

void line(Node& pitch, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Ref<SpriteRenderer> bar = picture(pitch, art::line, Order::kGround + 1, (from + to) / 2);
    bar->setSliced({along.length() + kLineWidth, kLineWidth});
    bar->node().turned(std::atan2(along.y, along.x) * kRadToDeg);
}

void lines(Node& pitch, Vec2 view) {
    line(pitch, {-view.x / 2, kGoalLine}, {view.x / 2, kGoalLine});
    line(pitch, {-kBoxHalf, kGoalLine}, {-kBoxHalf - kBoxLean, kBoxFront});
    line(pitch, {kBoxHalf, kGoalLine}, {kBoxHalf + kBoxLean, kBoxFront});
    line(pitch, {-kBoxHalf - kBoxLean, kBoxFront}, {kBoxHalf + kBoxLean, kBoxFront});
    line(pitch, {-view.x / 2, kAreaFront}, {view.x / 2, kAreaFront});
    picture(pitch, art::arc, Order::kGround + 1, {0, kAreaFront});
    picture(pitch, art::spot, Order::kGround + 1, kSpot);
}

Ref<Node> stand(Node& root, Vec2 view) {
    const float top = view.y / 2;
    const float base =
        kBoardsBase + kBoardsHeight / 2;  // Under the boards, so that a jumping crowd leaves no gap.
    const Ref<Node> stand = picture(root, art::stand, Order::kBackdrop + 2, {0, (base + top) / 2})
                                ->setTiled({view.x, top - base})
                                .node();
    picture(root, art::boards, Order::kBackdrop + 4, {0, kBoardsBase + kBoardsHeight / 2})
        ->setTiled({view.x, kBoardsHeight});
    return stand;
}

}  // namespace

Ref<Node> scenery(Node& root) {
    // The view rolls over between turns, and its corners sweep a circle on the way.
    const float sweep = widestView(kField).length();
    const Vec2 view{sweep, sweep};
    Node& pitch = root.child("Pitch");
    picture(pitch, art::grass, Order::kBackdrop)->setTiled(view);
    lines(pitch, view);
    return stand(root, view);
}

}  // namespace brenvale::penalties
