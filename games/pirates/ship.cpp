#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/pirates/CaptainLook.h"
#include "games/pirates/Content.h"
#include "games/pirates/NavePirata.h"
#include "games/pirates/Scudo.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {
namespace {

/// The share a second of the way to the finger that a shield covers.
constexpr float kShieldFollowRate = 12;
/// Degrees that a shield leans at full tilt, away from the way it slides.
constexpr float kShieldTilt = 14;
/// What a struck hull is tinted.
constexpr Color kHullHit = Color::hex(0xFF7A5C);

/// The pictures are drawn a little larger than the ship between the piers.
constexpr float kShipScale = 0.85F;
/// Where the captain stands on the stern, in the ship's own units.
constexpr Vec3 kCaptain{-3.45F, 0.86F, 0};
constexpr Vec3 kFace{0, 0.64F, 0};
/// The anchor hangs from the bow.
constexpr Vec3 kAnchor{3.55F, -0.35F, 0};
/// Degrees that the ship rocks either way, and rocks a second.
constexpr float kRockDegrees = 1.2F;
constexpr float kRocksPerSecond = 0.22F;

constexpr int kShipOrder = Order::kPiece - 20;
constexpr int kShieldOrder = Order::kPiece + 5;

/// The captain on the stern, with his faces.
void captain(Node& deck, const Ref<ControllerPirati>& match, Giocatore side) {
    Node& body =
        picture(deck, bySide(side, art::captainRed, art::captainBlue), kShipOrder + 1, kCaptain)->node();
    const Ref<CaptainLook> look = body.add<CaptainLook>();
    look->match = match;
    look->side = side;
    look->body = body;
    look->blinkPeriod = bySide(side, 3.1F, 3.7F);
    look->calm = picture(body, art::faceCalm, kShipOrder + 2, kFace)->node();
    look->blinking = picture(body, art::faceBlink, kShipOrder + 2, kFace)->node();
    look->hurt = picture(body, art::faceOuch, kShipOrder + 2, kFace)->node();
    look->cheering = picture(body, art::faceCheer, kShipOrder + 2, kFace)->node();
}

/// The boom that a shield slides along, from wall to wall.
void boom(Node& root, Giocatore side) {
    picture(root, art::boom, kShieldOrder - 2, Vec3{forSide(side, {0, kShieldY}), 0})
        ->node()
        .turned(uprightFor(side));
    for (const float end : {-1.F, 1.F})
        picture(root, art::bollard, kShieldOrder - 1,
                Vec3{forSide(side, {end * (kWallX + 0.35F), kShieldY}), 0});
}

Ref<Node> shield(Node& root, NavePirata& nave, const Ref<NavePirata>& naveRef, Giocatore side) {
    Node& node = root.child(bySide(side, "Red shield", "Blue shield"))
                     .onLayer(kShieldLayer)
                     .at(Vec3{forSide(side, {0, kShieldY}), 0});
    node.add<BoxCollider2D>(Vec2{2 * kShieldHalfWidth, 2 * kShieldHalfDepth})
        ->setMaterial({.friction = 0, .bounce = 1})
        .ignoreLayers(LayerMask(kBallPastGateLayer, Layers::kTouch));
    const Ref<Scudo> scudo = node.add<Scudo>();
    scudo->nave = naveRef;
    scudo->giocatore = side;
    scudo->puntoDiNonRitornoPalla = marker(root, Vec3{forSide(side, {0, kShieldY}), 0});

    Node& board = node.child("Board").turned(uprightFor(side));
    picture(board, bySide(side, art::shieldRed, art::shieldBlue), kShieldOrder);
    nave.scudoMesh = board;
    nave.rotazioneMinima = node.child("Rest").turned(uprightFor(side));
    nave.rotazioneMassima =
        node.child("Full tilt").turned(uprightFor(side) + bySide(side, -kShieldTilt, kShieldTilt));
    for (const float end : {-1.F, 1.F})
        nave.vincoliMassimoScudo.emplace_back(
            marker(root, Vec3{forSide(side, {end * kShieldReach, kShieldY}), 0}));
    return node;
}

}  // namespace

Ref<NavePirata> ship(Node& root, Node& controls, const Ref<ControllerPirati>& match, Giocatore side) {
    Node& node = root.child(bySide(side, "Red ship", "Blue ship"))
                     .at(Vec3{forSide(side, kShip), 0})
                     .turned(uprightFor(side));
    const Ref<NavePirata> nave = node.add<NavePirata>();
    nave->controller = match;
    nave->velocitaLerp = kShieldFollowRate;
    nave->coloreScafoColpito = kHullHit;
    nave->suoniScudo.assign(sound::shield.begin(), sound::shield.end());

    Node& rocking = node.child("Rocking").scaled(kShipScale);
    swing(rocking, kRockDegrees, kRocksPerSecond);
    picture(rocking, bySide(side, art::sailsRed, art::sailsBlue), kShipOrder);
    captain(rocking, match, side);
    nave->scafoNave = picture(rocking, bySide(side, art::hullRed, art::hullBlue), kShipOrder + 3);
    // Tied to the world at first, and put under the rocking ship once it sails.
    nave->ancora =
        picture(root, art::anchor, kShipOrder + 4, node.position() + node.rotation() * (kAnchor * kShipScale))
            ->node()
            .turned(uprightFor(side));

    boom(root, side);
    nave->scudo = shield(root, *nave, nave, side);
    nave->touchable = touchArea2D(controls, halfOf(kField, side));
    bindHold(*nave->touchable, nave);
    return nave;
}

}  // namespace brenvale::pirates
