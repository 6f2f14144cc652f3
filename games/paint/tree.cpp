#include <algorithm>

#include "app/content/Palette.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "games/paint/Content.h"
#include "games/paint/PitturaPowerUp.h"
#include "games/paint/entry.h"
#include "games/paint/layout.h"
#include "games/paint/parts.h"

namespace brenvale::paint {
namespace {

/// More makes a longer match.
constexpr float kMatchSeconds = 45;
constexpr Color kDustSheet = Color::hex(0x6DBE86);
/// The paint's grain, in texture pixels a world unit; more paints finer edges and costs memory. It is the
/// same on every screen, since the score is counted on these pixels and a seed must give the same match on
/// all.
constexpr float kPixelsPerUnit = 80;
/// In world units, like the measures below. A roller may run this far over the tape, so that it can paint
/// right up to it.
constexpr float kOverrun = 0.35F;
constexpr float kCornerRadius = 0.9F;
constexpr Vec2 kHalfPowerUpArea{3.6F, 6.2F};
constexpr float kPowerUpRadius = 0.55F;

Ref<CameraDrawTexture> canvas(Node& root) {
    const std::shared_ptr<Material> paint = Material::unlit();
    paint->transparent = true;
    const Ref<MeshRenderer> coat =
        root.child("Paint").add<MeshRenderer>(MeshBuilder().quad(kFloor).build(), paint);
    coat->setOrder(Order::kGround + 1);

    Node& node = root.child("Canvas").at({0, 0, -10});
    node.add<Camera>()->setOrthographic(kFloor.y / 2).setBackground(Color::clear()).setLayerMask(kPaintLayer);
    const Ref<CameraDrawTexture> canvas = node.add<CameraDrawTexture>();
    canvas->limitaDimensioneMassimaPerDevice = false;
    canvas->width = roundToInt(kFloor.x * kPixelsPerUnit);
    canvas->height = roundToInt(kFloor.y * kPixelsPerUnit);
    canvas->eventoInizializzato.bind([paint](const std::shared_ptr<RenderTexture>& output) {
        paint->setTexture(Material::kTexture, output);
    });
    return canvas;
}

/// It rocks in front of turning rays.
Ref<SpriteRenderer> badge(Node& powerUp) {
    constexpr float kPeriod = 1.2F;
    constexpr float kRayDegrees = 45;
    Node& rays = picture(powerUp, art::rays, Order::kShadow + 1)->node();
    const Ref<SpriteRenderer> icon = picture(powerUp, art::speed, Order::kShadow + 2);
    loop(powerUp, Clip("Shine", kPeriod)
                      .turn(rays, {{0, 0}, {kPeriod, kRayDegrees}}, Ease::Linear)
                      .turn(icon->node(), {{0, -9}, {kPeriod / 2, 9}, {kPeriod, -9}})
                      .scale(icon->node(), {{0, 1}, {kPeriod / 4, 1.12F}, {kPeriod / 2, 1}}));
    return icon;
}

Ref<PitturaPowerUp> powerUp(Node& root, ControllerPittura& match) {
    Node& node = root.child("Power-up").hidden();
    node.add<CircleCollider2D>(kPowerUpRadius)->setTrigger();
    popping(node, {.secondsIn = 0.35F, .springsIn = true, .realTime = false});

    PitturaPowerUp& powerUp = *node.add<PitturaPowerUp>();
    powerUp.controller = match;
    powerUp.spriteRenderer = badge(node);
    powerUp.spriteVelocita = art::speed;
    powerUp.spriteIngrandimento = art::grow;
    powerUp.spriteBomba = art::bomb;
    powerUp.suonoCreato = sound::appear;
    powerUp.suonoVelocita = sound::speed;
    powerUp.suonoIngrandimento = sound::grow;
    powerUp.suonoBomba = sound::splat;
    return powerUp;
}

Ref<Node> player(Node& root, ControllerPittura& match, Giocatore side) {
    const Ref<JoystickMobile> stick = screenJoystick(root, side);
    const Ref<RulloPittura> steered = roller(root, match, side);
    stick->eventoOnKeep.bind(steered, &RulloPittura::Muovi);
    stick->eventoOnRelease.bind(steered, &RulloPittura::OnRelease);
    if (IsBlu(side)) match.controlliGiocatoreCPU = stick->node();
    return steered->node();
}

}  // namespace

void tree(Node& root) {
    ControllerPittura& match = *root.add<ControllerPittura>();
    match.durataPartita = kMatchSeconds;
    match.coloreRosso = Palette::kRed;
    match.coloreBlu = Palette::kBlue;
    // The computer paints at random but goes straight for power-ups, so it needs many, and most of its speed.
    match.limitiSogliaTempoPowerUp = {1, 2.5F};
    match.intervalloDifficoltaEasy = {0.4F, 0.6F};
    match.intervalloDifficoltaMedium = {0.8F, 0.95F};
    match.intervalloDifficoltaHard = {1, 1};
    match.boxPowerUp = Box(Vec3(-kHalfPowerUpArea), Vec3(kHalfPowerUpArea));

    camera2D(root, kField, kDustSheet)->setLayerMask(~LayerMask(kPaintLayer));
    scenery(root);
    timers(root, match);
    wallRound(root.child("Bounds"), roundedRectangle(kFloor + Vec2::one() * kOverrun * 2, kCornerRadius));
    match.scriptCheDisegna = canvas(root);
    match.powerUp = powerUp(root, match);
    match.rulloRosso = player(root, match, Giocatore::ROSSO);
    match.rulloBlu = player(root, match, Giocatore::BLU);
}

}  // namespace brenvale::paint
