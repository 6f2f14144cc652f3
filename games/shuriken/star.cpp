#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/shuriken/Content.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/ParteTagliente.h"
#include "games/shuriken/Shuriken.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {
namespace {

/// Drag a second, in the body's own units; more stops a throw sooner.
constexpr float kDrag = 0.35F;
/// World units about the star within which a finger takes it; more forgives a poor aim.
constexpr float kGrabRadius = 2.6F;
/// The pull of a finger, per world unit, and its largest; the held drag damps it. Soft and damped well
/// enough that the star trails the finger by a few frames at any frame rate, so a flick throws it at about
/// the finger's speed: a stiffer spring swings, and throws at whatever point of its swing the finger lifts.
constexpr float kPull = 800;
constexpr float kMostPull = 30000;
constexpr float kHeldDrag = 45;
/// The share of the held speed that a throw keeps; more makes every throw faster.
constexpr float kThrowShare = 0.5F;

void pictures(Node& node, Shuriken& star) {
    star.ombra = node.child("Shadow");
    star.ombraNormale = picture(*star.ombra, art::starShadow, Order::kShadow);
    star.ombraFast = picture(*star.ombra, art::starShadowFast, Order::kShadow);
    star.sprite = node.child("Picture");
    star.spriteNormale = picture(*star.sprite, art::star, Order::kPiece + 2);
    star.spriteFast = picture(*star.sprite, art::starFast, Order::kPiece + 3);
    star.trail = node.add<TrailRenderer>();
    star.trail->setLifetime(0.18F)
        .setWidths(1.6F * kStarRadius, 0.1F)
        .setColors(Palette::kIce.withAlpha(0.5F), Palette::kIce.withAlpha(0.1F))
        .setOrder(Order::kShadow + 1);
}

void grip(Node& node, Shuriken& star) {
    Draggable& hold = *node.add<Draggable>();
    hold.centerOfMass = true;
    hold.vincoliMassimiSuOggetto = 1;
    hold.potenza = kPull;
    hold.forzaMassimaPerVincolo = kMostPull;
    hold.opzioniRigidbodyPreso.drag = kHeldDrag;
    hold.modificatorePotenzaThrow = kThrowShare;
    star.scriptDraggable = hold;

    Node& reach = node.child("Reach").onLayer(Layers::kTouch);
    reach.add<CircleCollider2D>(kGrabRadius)->setTrigger().ignoreLayers(LayerMask::all());
    star.scriptTouchable = makeTouchable(reach);
    Touchable& area = *star.scriptTouchable;
    bindHold(area, star.scriptDraggable);
    const Ref<Shuriken> ref(&star);
    area.eventiTocco.onPress.bind(ref, &Shuriken::OnPress);
    area.eventiTocco.onRelease.bind(ref, &Shuriken::OnRelease);
    area.eventiTocco.onCancel.bind(ref, &Shuriken::OnRelease);
}

/// Its own body follows the star, so that the canes it meets reach this node's hooks alone.
void blade(Node& node, Shuriken& star) {
    Node& edge = node.child("Blade").onLayer(kBladeLayer);
    edge.add<Body2D>()->setKinematic();
    edge.add<CircleCollider2D>(kBladeRadius)->setTrigger().ignoreLayers(~LayerMask(kCaneLayer));
    edge.add<ParteTagliente>()->scriptShuriken = star;
}

}  // namespace

void star(Node& root, ControllerShuriken& match) {
    Node& node = root.child("Star").at({0, -kRespawnY, 0}).onLayer(kStarLayer);
    const Ref<Shuriken> star = node.add<Shuriken>();
    star->controller = match;
    star->myRigid = node.add<Body2D>();
    star->myRigid->setGravityScale(0).setDrag(kDrag).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kStarRadius)
        ->setMaterial({.friction = 0, .bounce = 0.85F})
        .ignoreLayers(~LayerMask(kFieldLayer));
    star->suonoClang = sound::clang;
    star->suonoPreso = sound::grab;
    pictures(node, *star);
    node.add<AudioPlayer>(sound::whirr)->setPlayOnEnable(true);
    star->scriptSuono = node.add<SuonoInBaseAVelocita>();
    star->scriptSuono->deltaPosizioneMassimo = 0.5F;
    star->scriptSuono->pitch = true;
    star->scriptSuono->pitchIniziale = 0.7F;
    grip(node, *star);
    blade(node, *star);
    match.shuriken = star;

    const Ref<ControllerShuriken> ref(&match);
    touchArea2D(root, {}, widestView(kField), kFlickLayer)
        ->eventiTocco.onDrag.bind(ref, &ControllerShuriken::OnDrag);
}

}  // namespace brenvale::shuriken
