#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/motion/ApplicaForzaCostante.h"
#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "games/basketball/BallLook.h"
#include "games/basketball/CambiaTrailWidth.h"
#include "games/basketball/Content.h"
#include "games/basketball/layout.h"
#include "games/basketball/parts.h"

namespace brenvale::basketball {
namespace {

// Together these make a throw last about a second and a quarter, and come down steeply enough to drop in:
// the upward speed in world units a second (more throws higher), the share of its speed that the ball loses
// a second (more shortens a throw), and the pull added to gravity, in world units a second squared (more
// brings a throw down sooner).
constexpr float kLift = 25;
constexpr float kAirDrag = 0.7F;
constexpr Vec3 kExtraGravity{0, -20.2F, 0};

/// In world units: well beyond the ball, which is often still bouncing.
constexpr float kGrabRadius = 2.7F;
/// The share of the hand's speed that a throw keeps, from 0 to 1; more throws further: an easy flick reaches
/// the basket.
constexpr float kThrowShare = 0.45F;
/// Where shadows fall: far off to the south-east, like those of the pictures.
constexpr Vec3 kAwayFromSun{50, 0, -100};
constexpr float kOutline = 8;

void body(Node& node, ControllerBasket& match) {
    match.pallaRigid = node.add<Body3D>();
    // Kinematic, and so out of reach, until the first drop.
    match.pallaRigid->setKinematic().setDrag(kAirDrag).setCanSleep(false).lockRotation();
    node.add<SphereCollider3D>(kBallRadius);
    match.potenzaLancioAlto = kLift;
    match.scriptGravitaDoppia = node.add<ApplicaForzaCostante>();
    match.scriptGravitaDoppia->forzaDaAggiungere = kExtraGravity;

    SuonoCollisione& bounce = *node.add<SuonoCollisione>();
    bounce.suoni = anyOf(sound::bounce);
    bounce.sogliaRumore = 2;
    bounce.modificatoreVolume = 3.5F;
}

Draggable& grip(Node& node) {
    Draggable& grip = *node.add<Draggable>();
    grip.modalita = Draggable::Modalita::TriggerCollider;
    grip.layerMaskCollider = kCarryLayer;
    grip.usaPianoOrthographic = false;
    grip.centerOfMass = true;
    grip.ignoraKinematic = true;
    grip.vincoliMassimiSuOggetto = 1;
    // Stiff and well damped. The force limit caps a held ball at 70 units a second, which tames wild flicks.
    grip.potenza = 1600;
    grip.forzaMassimaPerVincolo = 6300;
    grip.opzioniRigidbodyPreso.drag = 36;
    grip.modificatorePotenzaThrow = kThrowShare;
    return grip;
}

void controls(Node& node, ControllerBasket& match) {
    Draggable& hold = grip(node);
    hold.eventoOnBeginDrag.bind(match, &ControllerBasket::PallaPresa);
    hold.eventoOnEndDrag.bind(match, &ControllerBasket::LanciaPalla);
    hold.eventoOnEndDrag.bind([] { Play(sound::whoosh); });
    match.draggablePalla = hold;

    Node& reach = node.child("Reach").onLayer(Layers::kTouch);
    reach.add<SphereCollider3D>(kGrabRadius)->setTrigger().ignoreLayers(LayerMask::all());
    match.touchablePalla = makeTouchable(reach);
    bindHold(*match.touchablePalla, match.draggablePalla);
}

Node& leather(Node& node) {
    const std::shared_ptr<Material> material = Material::toon();
    material->sprite = art::leather;
    material->outlineWidth = kOutline;
    // The spin is about the mesh's own z: askew, it reads as a tumble whichever way the ball goes.
    Node& mesh = node.child("Mesh").turned({35, 65, 20});
    mesh.add<MeshRenderer>(MeshBuilder().sphere(kBallRadius).build(), material);
    return mesh;
}

void possessionMarks(Node& node, ControllerBasket& match) {
    match.coloreRosso = Palette::kRed.withAlpha(0.8F);
    match.coloreBlu = Palette::kBlue.withAlpha(0.8F);
    match.coloreNeutro = Palette::kCream.withAlpha(0.35F);
    match.aureaPalla = floorPicture(node, art::halo, Order::kShadow + 3);
    // Under the ball, so that it never cuts through it.
    match.trailPalla = node.child("Trail").at({0, -kBallRadius * 0.9F, 0}).add<TrailRenderer>();
    match.trailPalla->setEmitting(false).setLifetime(0.35F).setEndWidth(0).setOrder(Order::kShadow + 2);
}

void shadow(Node& root, ControllerBasket& match) {
    match.ombraPalla = floorPicture(root, art::ballShadow, Order::kShadow)->node();
    match.centro = root.child("Shadow's aim").at(kAwayFromSun);
    match.offsetOmbra = 0.55F;
    match.altezzaMassimaPalla = 300;
}

void feedback(Node& root, ControllerBasket& match) {
    Node& node = *match.pallaTrans;
    BallLook& look = *node.add<BallLook>();
    look.match = match;
    look.grabCue = picture(node, art::grabCue, Order::kShadow + 3)->node().hidden();
    look.throwCue = picture(root, art::throwCue, Order::kShadow + 1);
    look.bounceRing = particles(root.child("Bounce ring").turned(kLyingFlat), Order::kShadow + 1,
                                {.sprite = art::ripple,
                                 .lifetime = 0.4F,
                                 .speed = 0,
                                 .size = 2.4F,
                                 .endScale = 2.4F,
                                 .fadeOut = 0.9F});

    CambiaTrailWidth& width = *node.add<CambiaTrailWidth>();
    width.trail = match.trailPalla;
    look.onShrink.bind(width, &CambiaTrailWidth::CambiaWidth);
}

}  // namespace

void ball(Node& root, ControllerBasket& match) {
    Node& node = root.child("Ball").at({0, kBallRadius, 0});
    match.pallaTrans = node;
    match.pallaMesh = leather(node);
    match.velocitaRotazionePalla = 24;
    body(node, match);
    controls(node, match);
    possessionMarks(node, match);
    shadow(root, match);
    feedback(root, match);
}

}  // namespace brenvale::basketball
