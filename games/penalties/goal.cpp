/*
 * Draws the goal on its line and gives the match the five nodes where a shot can end.
 */
#include "app/content/kit/stage.h"
#include "games/penalties/Content.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {

Ref<Node> goal(Node& root, ControllerRigori& match) {
    Node& goal = root.child("Goal").at({0, kGoalLine});
    const Ref<Node> net = picture(goal, art::net, Order::kGround + 5)->node();
    picture(goal, art::goalFrame, Order::kPiece - 5);

    // These nodes hang from the root and not from the goal, so their places count from the middle
    // of the pitch.
    const auto target = [&root](const char* name, Vec2 place) {
        Node& node = marker(root, place);
        node.setName(name);
        return Ref(node);
    };
    // Left places mirror the right ones: kSideTarget's x of 5.3 becomes -5.3 at the same height.
    match.traiettoriaTiroSinistraFuori = target("Wide left", {-kWideTarget.x, kWideTarget.y});
    match.traiettoriaTiroSinistra = target("Left", {-kSideTarget.x, kSideTarget.y});
    match.traiettoriaTiroCentro = target("Centre", kCentreTarget);
    match.traiettoriaTiroDestra = target("Right", kSideTarget);
    match.traiettoriaTiroDestraFuori = target("Wide right", kWideTarget);
    return net;
}

}  // namespace brenvale::penalties
