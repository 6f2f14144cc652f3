#include "app/content/Palette.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/PullHint.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {
namespace {

/// A touch knows its world point only on its area, and this one moves from tee to tee.
constexpr Vec2 kTouchSize{200, 200};
/// Where a finger takes the ball: wider than the ball, so that it is easy to find.
constexpr float kGrabRadius = 1.6F;
/// The pull line's width at the finger.
constexpr float kLineEndWidth = 0.25F;

void areas(Node& root, ControllerMinigolf& match) {
    Touchable& follow = *touchArea2D(root, kRedTee, kTouchSize);
    follow.eventiTocco.onKeep.bind(match, &ControllerMinigolf::MuoviDito);
    follow.eventiTocco.onRelease.bind(match, &ControllerMinigolf::LasciaPallina);
    follow.eventiTocco.onCancel.bind(match, &ControllerMinigolf::LasciaPallina);
    follow.setEnabled(false);
    match.touchableSfondo = follow;

    // On a layer of its own, so that a press on the ball is also a press on the area that follows it.
    Node& grab = follow.node().child("Grab").onLayer(kBallTouchLayer);
    grab.add<CircleCollider2D>(kGrabRadius)->setTrigger().ignoreLayers(LayerMask::all());
    Touchable& ball = *makeTouchable(grab);
    ball.eventiTocco.onPress.bind(match, &ControllerMinigolf::PrendiPallina);
    ball.setEnabled(false);
    match.touchablePallina = ball;

    Node& ring = picture(follow.node(), art::ring, Order::kGround + 5)->node().hidden();
    popping(ring, {.secondsIn = 0.15F, .secondsOut = 0.12F, .springsIn = true});
    match.bordoSelezionato = ring;
}

void hint(Node& root, ControllerMinigolf& match) {
    Node& node = root.child("Hint");
    PullHint& hint = *node.add<PullHint>();
    hint.match = match;
    hint.hand = picture(node, art::hand, Order::kAbove + 2);
    hint.hand->setColor(Color::white().withAlpha(0));
}

void line(Node& root, ControllerMinigolf& match) {
    Node& node = root.child("Pull").hidden();
    match.lineaTraiettoria = node.add<LineRenderer>();
    match.lineaTraiettoria->setPointCount(2)
        .setWidths(0, kLineEndWidth)
        .setColors(Palette::kCream.withAlpha(0.75F), Palette::kCream.withAlpha(0.25F))
        .setOrder(Order::kPiece + 3);
}

}  // namespace

void aiming(Node& root, ControllerMinigolf& match) {
    areas(root, match);
    line(root, match);
    hint(root, match);
}

}  // namespace brenvale::minigolf
