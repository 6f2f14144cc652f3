#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/content/Palette.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "games/tic-tac-toe/Content.h"
#include "games/tic-tac-toe/ControllerTris.h"
#include "games/tic-tac-toe/parts.h"

namespace brenvale::tic_tac_toe {
namespace {

constexpr Vec3 kMarkShadow{0.08F, -0.16F, 0};
constexpr float kShadowAlpha = 0.22F;
/// Seconds that a mark takes to spring into its cell.
constexpr float kLanding = 0.3F;

/// The rules turn and shrink the mark's root, and its body springs in whenever it is shown.
Tree mark(Sprite shape) {
    return [shape](Node& root) {
        Node& body = root.child("Body");
        shapedShadow(body, shape, kMarkShadow, Order::kPiece - 1)
            ->setColor(Palette::kInk.withAlpha(kShadowAlpha));
        picture(body, shape, Order::kPiece);
        popping(body, {.secondsIn = kLanding, .springsIn = true, .onEnable = true, .realTime = false});
    };
}

Ref<PoolSystem> templateOf(Node& root, const std::string& name, Sprite shape) {
    const Ref<PoolSystem> pool = poolOf(root, name, mark(shape), 0);
    return pool;
}

}  // namespace

void marks(Node& root, ControllerTris& match) {
    // The X is drawn as a plus, which the rules turn.
    match.pool_X = templateOf(root, "X", art::plus);
    match.pool_O = templateOf(root, "O", art::ring);
}

}  // namespace brenvale::tic_tac_toe
