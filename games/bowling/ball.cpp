/*
 * Builds the ball under the given root and hands its body, finger holes and landing sounds to the
 * match. The match must already hold the ball's starting node and the stripe material, because
 * both are read here. The shadow, trail and stars hang from the root, not from the ball, so its
 * rolling does not swing them round; BallLook moves them instead.
 */
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/bowling/BallLook.h"
#include "games/bowling/Content.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

namespace brenvale::bowling {
namespace {

/// The ball's mass, against the pins', and gravity's multiple; a heavier ball scatters the pins more, and
/// more gravity keeps it on the lane.
constexpr float kBallMass = 6;
constexpr float kBallGravity = 4;

Ref<Rotazione> fingerHoles(Node& ball) {
    MeshBuilder holes;
    // `towards` gives just a direction: {0, 1, -0.8} is about 1.28 long, and scaling its unit
    // vector by the radius puts the hole on the ball's surface, with its axis pointing outwards.
    const auto hole = [&holes](Vec3 towards, float radius) {
        const Vec3 out = towards.normalized();
        holes.at(out * kBallRadius, Quat::fromTo(Vec3::up(), out)).cylinder(radius, 0.02F, 16);
    };
    hole({-0.26F, 1, -0.08F}, 0.1F);
    hole({0.26F, 1, -0.08F}, 0.1F);
    hole({0, 1, -0.8F}, 0.125F);
    // A node of its own lets the holes spin at the rate that ControllerBowling::onFrame sets,
    // without turning the body.
    Node& node = ball.child("Holes");
    node.add<MeshRenderer>(holes.build(), Material::unlit(Palette::kInk));
    return node.add<Rotazione>();
}

Ref<ParticleEmitter> impactStars(Node& root) {
    return particles(root.child("Stars"), Order::kAbove,
                     {.sprite = art::star,
                      .burst = 9,
                      .lifetime = {0.35F, 0.6F},
                      .speed = {7, 13},
                      .size = {0.5F, 0.95F},
                      .angle = {0, 72},
                      .spin = {-300, 300},
                      .spread = 80,
                      .drag = 3,
                      .endScale = 0.4F});
}

void effects(Node& root, Node& ball) {
    BallLook& look = *ball.add<BallLook>();
    look.rumble = ball.add<AudioPlayer>(sound::roll)->setLoop(true);
    look.crash = anyOf(sound::crash);
    look.gutter = sound::gutter;
    look.stars = impactStars(root);
    look.shadow = floorPicture(root, shared::art::roundShadow, Order::kShadow)->node().scaled(kBallRadius);
    look.trail = root.child("Trail").add<TrailRenderer>();
    // The head is 1.2 radii wide, less than the ball's 2, so the ball covers it.
    look.trail->setLifetime(0.45F)
        .setWidths(1.2F * kBallRadius, 0.2F)
        .setColors(Color::white().withAlpha(0.8F), Color::white().withAlpha(0))
        .setOrder(Order::kShadow - 1);
}

}  // namespace

void ball(Node& root, ControllerBowling& match) {
    Node& ball = root.child("Ball").at(match.posizionePallaIniziale->position());
    // The material is shared, so the colour change in PassaTurno also reaches the ball.
    ball.add<MeshRenderer>(MeshBuilder().sphere(kBallRadius, 40).build(), match.materialeStrisciaBirilli);
    ball.add<SphereCollider3D>(kBallRadius)->setMaterial({.friction = 0.03F, .bounce = 0});
    match.pallaRigid =
        ball.add<Body3D>()->setMass(kBallMass).setGravityScale(kBallGravity).setCanSleep(false);
    match.rotazioneBuchi = fingerHoles(ball);
    match.suoniPallaToccaTerra = anyOf(sound::thud);
    effects(root, ball);
}

}  // namespace brenvale::bowling
