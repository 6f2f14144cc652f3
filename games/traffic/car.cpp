#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "games/traffic/CarLook.h"
#include "games/traffic/Content.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {
namespace {

/// Where the cars wait for the start, along the median: red below the middle, blue above it.
constexpr float kStartX = 3;
/// Degrees that the picture turns at a full lean across the road.
constexpr float kLeanDegrees = 22;
constexpr float kCarHeight = 0.32F;
/// The hum's volume, from 0 to 1: two of them go on all match.
constexpr float kEngineVolume = 0.3F;
/// The red and the blue of the cars, a touch brighter than the players' own so that the shades under the
/// tint stay clear; blue is the darker of the two.
constexpr Color kRedPaint = Color::hex(0xF26A52);
constexpr Color kBluePaint = Color::hex(0x3B82D0);

void handling(MacchininaTraffico& car) {
    car.velocitaMovimento = 64;
    car.modificatoreDirezione = {0.4F, 0.6F};
    // Most hits come within a second or so of a bump; a harder throw ends matches in under half a minute.
    car.potenzaRimbalzo = 680;
    car.velocitaLerpSterzo = 9;
    car.viteMassime = 2;
    car.tempoInvincibile = 0.6F;
    car.tempoImbizzarrito = 0.35F;
    // Scaled seconds: on Easy the computer aims back at the middle about three times a second, on Hard
    // nearly every step.
    car.frequenzaCPUMinima = 0.6F;
    car.velocitaCaduta = 0.8F;
    car.curvaAnimazioneCaduta = CurvaAnimazione::TipoCurva(TipoCurvaAnimazione::BackIn);
}

void body(Node& node, MacchininaTraffico& car) {
    car.myRigidbody = node.add<Body2D>();
    car.myRigidbody->setGravityScale(0).setDrag(6).setCanSleep(false).lockRotation();
    node.add<CapsuleCollider2D>(kCarSize)->setMaterial({.friction = 0, .bounce = 0.2F});
}

void smoke(Node& node, MacchininaTraffico& car) {
    // Particles a second and colour, by lives left plus one: black at the last, then grey, then none.
    car.emissioneParticelleFumo = {36, 26, 12, 0};
    car.coloriParticelleFumo = {Palette::kInk.withAlpha(0.85F), Color::hex(0x4A4658, 0.8F),
                                Color::hex(0xB8B4C4, 0.75F), Color::white().withAlpha(0.6F)};
    car.particelleFumo = particles(node.child("Smoke").at({kCarSize.x * 0.45F, 0, 0}), Order::kPiece + 8,
                                   {.sprite = art::puff,
                                    .loops = true,
                                    .playsOnEnable = true,
                                    .lifetime = {0.45F, 0.8F},
                                    .speed = {8, 12},
                                    .size = {0.44F, 0.72F},
                                    .direction = {1, 0, 0},
                                    .spread = 25,
                                    .radius = 0.24F,
                                    .endScale = 2.6F});
}

void bursts(Node& node, MacchininaTraffico& car) {
    car.particelleDanno = particles(node.child("Sparks"), Order::kAbove + 2,
                                    {.sprite = art::spark,
                                     .burst = 12,
                                     .lifetime = {0.2F, 0.4F},
                                     .speed = {8, 18},
                                     .size = {0.2F, 0.36F},
                                     .palette = {Palette::kSun, Color::white(), Color::hex(0xFFA62B)},
                                     .radius = 0.6F,
                                     .drag = 4,
                                     .alignsToMotion = true});
    car.particelleEsplosione =
        particles(node.child("Fireball"), Order::kAbove + 3,
                  {.sprite = art::puff,
                   .burst = 28,
                   .lifetime = {0.5F, 0.9F},
                   .speed = {3, 10},
                   .size = {0.8F, 1.6F},
                   .palette = {Palette::kSun, Color::hex(0xFFA62B), Color::hex(0xF26A2E), Palette::kInk},
                   .radius = 0.6F,
                   .drag = 3,
                   .endScale = 1.8F});
    particles(node.child("Fireball").child("Parts"), Order::kAbove + 4,
              {.sprite = art::chunk,
               .burst = 10,
               .lifetime = {0.7F, 1.1F},
               .speed = {8, 16},
               .size = {0.28F, 0.52F},
               .spin = {-500, 500},
               .palette = {Color::hex(0x8E8AA0), Palette::kInk, colorOfPaint(car.giocatore)},
               .drag = 3});
    car.particelleSpruzzo = particles(node.child("Splash"), Order::kAbove + 2,
                                      {.sprite = art::puff,
                                       .burst = 26,
                                       .lifetime = {0.4F, 0.8F},
                                       .speed = {4, 10},
                                       .size = {0.4F, 0.9F},
                                       .palette = {Color::white(), Palette::kIce, Color::hex(0x8FDDEA)},
                                       .drag = 3,
                                       .endScale = 1.4F});
}

void looks(Node& node, MacchininaTraffico& car) {
    car.mesh = node.child("Mesh").turned(kViewTurn);
    // Their up axes are the picture's at a full lean towards +y and towards -y.
    car.rotazioneMeshSu = node.child("Lean right").turned(kViewTurn - kLeanDegrees);
    car.rotazioneMeshGiu = node.child("Lean left").turned(kViewTurn + kLeanDegrees);
    shapedShadow(*car.mesh, art::shadow, shadowOffset(kCarHeight))
        ->setSliced({kCarSize.y + 0.28F, kCarSize.x + 0.2F});
    car.meshMacchinina = picture(*car.mesh, art::carBody, Order::kPiece + 10);
    picture(*car.mesh, art::carFace, Order::kPiece + 11);
    CarLook& look = *node.add<CarLook>();
    look.car = Ref<MacchininaTraffico>(car);
    look.blink = picture(*car.mesh, art::carBlink, Order::kPiece + 12)->node().hidden();
    look.ouch = picture(*car.mesh, art::carOuch, Order::kPiece + 12)->node().hidden();
    look.blinkPeriod = bySide(car.giocatore, 2.8F, 3.3F);
    look.blinkOffset = bySide(car.giocatore, 0.F, 1.2F);
}

}  // namespace

Color colorOfPaint(Giocatore side) {
    return bySide(side, kRedPaint, kBluePaint);
}

Ref<MacchininaTraffico> car(Node& root, Ref<ControllerTraffico> match, Giocatore side) {
    Node& node = root.child(bySide(side, "Red car", "Blue car"))
                     .at({bySide(side, kStartX, -kStartX), 0, 0})
                     .tagged(kCarTag);
    const Ref<MacchininaTraffico> car = node.add<MacchininaTraffico>();
    car->giocatore = side;
    car->controllerTraffico = match;
    car->colore = colorOfPaint(side);
    handling(*car);
    body(node, *car);
    looks(node, *car);
    smoke(node, *car);
    bursts(node, *car);
    car->motore = silentLoop(node, sound::engine);
    car->motore->setVolume(kEngineVolume);
    car->suonoSplash = sound::splash;
    car->suonoDanno = anyOf(sound::crash);
    car->suonoEsplosione = sound::explosion;
    car->suonoImpatto = anyOf(sound::bump);
    return car;
}

}  // namespace brenvale::traffic
