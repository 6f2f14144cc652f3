/*
 * Assembles a fish on a given node: a trigger circle for the penguins to touch, the PescePinguni
 * component, a shadow and a two-part picture. The controller is left unset, as Lancia supplies it.
 */
#include "app/content/Content.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/stage.h"
#include "games/penguins/Content.h"
#include "games/penguins/PescePinguni.h"
#include "games/penguins/Pinguino.h"
#include "games/penguins/parts.h"

namespace brenvale::penguins {
namespace {

constexpr float kFishRadius = 0.75F;  // World units; more makes a fish easier to reach.

}  // namespace

void fish(Node& node) {
    node.tagged(kFishTag).add<CircleCollider2D>(kFishRadius)->setTrigger();
    PescePinguni& fish = *node.add<PescePinguni>();
    fish.transizione = popping(node, {.secondsOut = 0.12F, .onEnable = true, .realTime = false});
    fish.ombra = node.child("Shadow").at({0.15F, -0.3F});
    // The flattening sits on the picture's own node, because onLateFrame overwrites the scale of
    // the shadow node above it.
    picture(*fish.ombra, shared::art::roundShadow, Order::kShadow)->node().scaled({1.15F, 0.8F, 1});

    fish.mesh = node.child("Mesh");
    fish.spriteCorpo = picture(*fish.mesh, art::fishBody, Order::kPiece - 2);
    // The tail lies one order above the body, as it does in flight.
    fish.spriteCoda = picture(*fish.mesh, art::fishTail, Order::kPiece - 1, {0.75F, 0});
    loop(node, Clip("Wriggle", 0.3F).turn(fish.spriteCoda->node(), {{0, -20}, {0.15F, 20}, {0.3F, -20}}));
}

}  // namespace brenvale::penguins
