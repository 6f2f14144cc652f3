#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "games/racing/Content.h"
#include "games/racing/Macchinina.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"

namespace brenvale::racing {
namespace {

/// From the car's middle, each rear wheel, in world units.
constexpr Vec2 kRearWheel{0.27F, -0.36F};
constexpr Color kSkidMark = Color::hex(0x3A3546);

void handling(Macchinina& car) {
    car.accelerazione = 36;
    car.velocitaMassima = 6.2F;
    car.potenzaSterzo = 0.12F;
}

Ref<TrailRenderer> skidMark(Node& node, float x) {
    const Ref<TrailRenderer> mark = node.child("Skid mark").at({x, kRearWheel.y}).add<TrailRenderer>();
    mark->setLifetime(1.4F)
        .setSpacing(0.12F)
        .setWidth(0.14F)
        .setColors(kSkidMark.withAlpha(0.45F), kSkidMark.withAlpha(0))
        .setOrder(Order::kShadow - 1);
    mark->setEmitting(false);
    return mark;
}

}  // namespace

Ref<Macchinina> car(Node& root, ControllerMacchinine& match, Giocatore side) {
    const Vec2 place = kStart + Vec2{bySide(side, -kLaneOffset, kLaneOffset), 0};
    Node& node = root.child(bySide(side, "Red car", "Blue car")).at(place);
    node.setRotation(Quat::lookRotation(Vec3::forward(), Vec3::down()));
    const Ref<Macchinina> car = node.add<Macchinina>();
    car->giocatore = side;
    car->controllerMacchinine = match;
    car->myTransform = node;
    car->myRigid = node.add<Body2D>()->setGravityScale(0).setDrag(4).setCanSleep(false).lockRotation();
    node.add<CapsuleCollider2D>(kCarSize)->setMaterial({.friction = 0, .bounce = 0.35F});
    // The cars start on waypoint 0, so they first make for the next.
    car->waypointDaRaggiungere = 1;
    handling(*car);

    car->sciaDx = skidMark(node, kRearWheel.x);
    car->sciaSx = skidMark(node, -kRearWheel.x);
    car->motore = silentLoop(node, sound::engine);
    car->motoreSterrato = silentLoop(node, sound::engineDirt);

    shapedShadow(node, art::carShadow, {0.07F, -0.1F});
    picture(node, bySide(side, art::carRed, art::carBlue), Order::kPiece);
    return car;
}

}  // namespace brenvale::racing
