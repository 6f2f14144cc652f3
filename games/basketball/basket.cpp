#include <cmath>

#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics3d/CapsuleCollider3D.h"
#include "engine/physics3d/HullCollider3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "games/basketball/Canestro.h"
#include "games/basketball/Content.h"
#include "games/basketball/layout.h"
#include "games/basketball/parts.h"

namespace brenvale::basketball {
namespace {

// Places below are measured from the middle of the rim, with the court toward +z.
constexpr int kSidesOfRing = 12;
constexpr float kRimThickness = 0.12F;
constexpr PhysicsMaterial kIron{.friction = 0, .bounce = 0.45F};
/// The ball has scored when it touches a small sphere this far down, which it can only reach from above.
constexpr float kScoringDepth = 1.3F;
constexpr float kGuardDepth = 1.6F;
constexpr float kNetDepth = 3.4F;
constexpr int kConfetti = 46;

/// `corner` counts sides of the ring, and need not be whole.
Vec3 onRing(float corner, float radius, float height) {
    const float angle = 2 * kPi * corner / kSidesOfRing;
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void rim(Node& hoop, Canestro& basket) {
    Node& node = hoop.child("Rim");
    node.add<Body3D>()->setType(BodyType::Static).setMaterial(kIron);
    for (int i = 0; i < kSidesOfRing; ++i) {
        const Vec3 from = onRing(static_cast<float>(i), kRimRadius, 0);
        const Vec3 to = onRing(static_cast<float>(i + 1), kRimRadius, 0);
        node.child("Bar")
            .at((from + to) / 2)
            .setLocalRotation(Quat::fromTo(Vec3::up(), to - from))
            .add<CapsuleCollider3D>(kRimThickness, distance(from, to) + 2 * kRimThickness);
    }
    node.add<TriggerCollisionCallback>()->eventiCollisione3D.eventoCollisionEnter.bind(basket,
                                                                                       &Canestro::ToccaBordo);
}

/// An unseen pillar under the rim, so that no ball scores from below or hides under the net.
void guard(Node& hoop) {
    std::vector<Vec3> points;
    for (int i = 0; i < kSidesOfRing; ++i) {
        for (const float depth : {kGuardDepth, kRimCentre.y})
            points.push_back(onRing(static_cast<float>(i), kRimRadius * 0.8F, -depth));
    }
    hoop.child("Guard").add<HullCollider3D>(std::move(points))->setMaterial({.friction = 0, .bounce = 0.2F});
}

void scoringSpot(Node& hoop, Canestro& basket) {
    Node& node = hoop.child("Scoring spot").at({0, -kScoringDepth, 0});
    node.add<SphereCollider3D>(0.3F)->setTrigger();
    node.add<TriggerCollisionCallback>()->eventiTrigger3D.eventoTriggerEnter.bind(basket,
                                                                                  &Canestro::PallaInRete);
    basket.entrataPalla = hoop.child("Bottom of the net").at({0, -kNetDepth, 0});
}

/// Zigzags of cord, each hanging from the knots of the one above.
Node& net(Node& hoop) {
    constexpr std::array kRadii{kRimRadius, 1.75F, 1.3F, 1.F};
    constexpr float kRowHeight = kNetDepth / (kRadii.size() - 1);
    Node& node = hoop.child("Net");
    for (std::size_t row = 0; row + 1 < kRadii.size(); ++row) {
        std::vector<Vec3> knots;
        for (std::size_t knot = row; knot <= row + 2 * std::size_t{kSidesOfRing}; ++knot) {
            const std::size_t level = row + (knot - row) % 2;
            knots.push_back(onRing(static_cast<float>(knot) / 2, kRadii.at(level),
                                   -kRowHeight * static_cast<float>(level)));
        }
        node.add<LineRenderer>()->setWorldSpace(false).setPoints(knots).setWidth(0.12F).setColor(
            Palette::kCream);
    }
    return node;
}

void ironAndBoard(Node& frame, Giocatore side) {
    const std::shared_ptr<Material> paint = Material::toon(Palette::kSun);
    paint->outlineWidth = 7;
    frame.add<MeshRenderer>(MeshBuilder().torus(kRimRadius, 0.2F).build(), paint);
    // It leans back, since an upright board is a mere line from above.
    picture(frame, bySide(side, art::boardRed, art::boardBlue), Order::kShadow + 1,
            {0, -0.3F, -kHalfCourt.y - kRimCentre.z})
        ->node()
        .turned({70, 180, 0});
}

void celebration(Node& frame, Node& cords, ControllerBasket& match, Giocatore scorer) {
    const Ref<ParticleEmitter> confetti =
        particles(frame.child("Confetti").at({0, 1, 0}).turned(kLyingFlat), Order::kAbove,
                  confettiOf(scorer, {0.7F, 1.3F}, {6, 20}, {0.4F, 0.65F}));
    match.eventoOnPunto.bind(confetti, [confetti, &frame, &cords, scorer](Giocatore side) {
        if (side != scorer) return;
        confetti->emit(kConfetti);
        VelmoTween::Punch(frame, 1.08F);
        VelmoTween::Punch(cords, Vec3{0.85F, 1.4F, 0.85F}, 0.6F);
    });
}

}  // namespace

Canestro& basket(Node& root, ControllerBasket& match, Giocatore side) {
    // The computer aims at this node. Level with a held ball, it gives that throw the same arc as a person's.
    Canestro& basket = *root.child("Basket").at(atEnd(side, kRimCentre.withY(kCarryHeight))).add<Canestro>();
    basket.controllerBasket = match;
    basket.giocatore = side;
    basket.suonoBordo = sound::rim;

    Node& hoop = basket.node().child("Hoop").at({0, kRimCentre.y - kCarryHeight, 0});
    hoop.turned({0, uprightFor(side), 0});
    rim(hoop, basket);
    guard(hoop);
    scoringSpot(hoop, basket);

    Node& frame = hoop.child("Frame");
    ironAndBoard(frame, side);
    celebration(frame, net(frame), match, Inverso(side));
    return basket;
}

}  // namespace brenvale::basketball
