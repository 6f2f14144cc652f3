#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/chameleons/Content.h"
#include "games/chameleons/DragonflyLook.h"
#include "games/chameleons/LibellulaCamaleonte.h"
#include "games/chameleons/layout.h"
#include "games/chameleons/parts.h"

namespace brenvale::chameleons {
namespace {

/// World units per second at full stick.
constexpr float kSpeed = 6.5F;
/// A tongue that ends this near the dragonfly's middle eats it.
constexpr float kCatchRadius = 1.25F;
/// The pictures' scale.
constexpr float kSize = 1.15F;
/// The shadow falls down and to the right, as if the dragonfly hovered this high.
constexpr Vec3 kShadowFall{0.45F, -0.55F, 0};
// The wings beat about their roots: degrees either way, and beats per second.
constexpr float kWingBeat = 16;
constexpr float kBeatsPerSecond = 5;

constexpr int kShadowOrder = Order::kShadow;
constexpr int kWingOrder = Order::kPiece + 20;
constexpr int kBodyOrder = Order::kPiece + 22;

/// A pair of wings, fore or hind, each beating about its root on the body.
void wings(Node& body, DragonflyLook& look, Sprite wing, float along, float phase) {
    for (const float side : {1.F, -1.F}) {
        Node& root = body.child("Wing").at({along, 0.1F * side, 0});
        root.setLocalScale({1, side, 1});
        picture(root, wing, kWingOrder);
        const Ref<Pendolo> beat = swing(root, kWingBeat, kBeatsPerSecond);
        beat->offsetAnimazione = phase;
        look.wings.push_back(beat);
    }
}

}  // namespace

void dragonfly(Node& root, ControllerCamaleonti& match) {
    Node& node = root.child("Dragonfly");
    LibellulaCamaleonte& fly = *node.add<LibellulaCamaleonte>();
    match.libellulaCamaleonte = fly;
    fly.controller = match;
    fly.velocita = kSpeed;
    fly.raggio = kCatchRadius;
    fly.areaMovimento = Box(Vec3(kFlightLow, 0), Vec3(kFlightHigh, 0));

    Node& flier = node.child("Flier");
    fly.transizione =
        popping(flier, {.secondsIn = 0.3F, .secondsOut = 0.25F, .springsIn = true, .realTime = false});
    fly.ombra =
        picture(flier.child("Shadow").at(kShadowFall), art::dragonflyShadow, kShadowOrder)->node().parent();
    Node& body = flier.child("Body");
    flier.scaled(kSize);
    fly.mesh = body;
    DragonflyLook& look = *node.add<DragonflyLook>();
    look.libellula = fly;
    look.hum = silentLoop(node, sound::buzz);
    wings(body, look, art::hindWing, -0.15F, 0.5F);
    wings(body, look, art::foreWing, 0.25F, 0);
    picture(body, art::dragonfly, kBodyOrder);
}

}  // namespace brenvale::chameleons
