#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "games/basketball/CPU_Basket.h"
#include "games/basketball/Canestro.h"
#include "games/basketball/Content.h"
#include "games/basketball/entry.h"
#include "games/basketball/layout.h"
#include "games/basketball/parts.h"

namespace brenvale::basketball {
namespace {

/// Baskets; more makes a longer match.
constexpr int kWinningScore = 5;
/// In world units above the floor; more shows the court smaller.
constexpr float kCameraHeight = 48;
/// In world units. The floor and the walls are cubes of this side: too tall to be thrown over.
constexpr float kBlock = 60;
constexpr PhysicsMaterial kFloor{.friction = 0.1F, .bounce = 0.6F};
constexpr PhysicsMaterial kSideWall{.friction = 0, .bounce = 0.6F};
/// Dead enough that a shot which is a little long banks in.
constexpr PhysicsMaterial kEndWall{.friction = 0, .bounce = 0.38F};
/// How far over the halfway line the middle of the ball may be carried, in world units.
constexpr float kLongestReach = 0.5F;
/// From here the computer's exact throw drops into red's basket, wherever along x it stands.
constexpr Vec3 kComputerSpot{0, kCarryHeight, 8.6F};

Node& block(Node& root, Vec3 outward, float distance, PhysicsMaterial material) {
    Node& node = root.child("Block").at(outward * (distance + kBlock / 2));
    node.add<BoxCollider3D>(Vec3::one() * kBlock)->setMaterial(material);
    return node;
}

void floorAndWalls(Node& root, ControllerBasket& match) {
    auto& floor = block(root, Vec3::down(), 0, kFloor).add<TriggerCollisionCallback>()->eventiCollisione3D;
    floor.eventoCollisionEnter.bind(match, &ControllerBasket::PallaToccaPerTerra);
    floor.eventoCollisionStay.bind(match, &ControllerBasket::PallaToccaPerTerra);
    for (const Giocatore side : kSides) {
        block(root, atEnd(side, Vec3::left()), kHalfCourt.x, kSideWall);
        block(root, atEnd(side, Vec3::back()), kHalfCourt.y, kEndWall);
    }
}

/// The plane on which a finger leads the ball.
void carryPlane(Node& root) {
    Node& node = root.child("Carry plane").at({0, kCarryHeight - 0.5F, 0}).onLayer(kCarryLayer);
    node.add<BoxCollider3D>(Vec3{2 * kBlock, 1, 2 * kBlock})->setTrigger().ignoreLayers(LayerMask::all());
}

void letGo(const ControllerBasket& match) {
    if (match.draggablePalla->listaVincoli.empty()) return;
    const ToccoRef finger = match.draggablePalla->listaVincoli.front().tocco;
    if (finger->tipoTocco != Tocco::TipoTocco::Virtuale) match.touchablePalla->DistruggiTocco(finger);
}

/// Covers the other half. A ball carried into it leaves the finger, so a long follow-through is still a
/// throw, and nobody can walk up to the basket.
Node& throwLine(Node& root, ControllerBasket& match, Giocatore side) {
    Node& node = root.child("Throw line").at(atEnd(side, {0, 0, kLongestReach + kBallRadius + kBlock / 2}));
    node.add<BoxCollider3D>(Vec3::one() * kBlock)->setTrigger();
    node.add<TriggerCollisionCallback>()->eventiTrigger3D.eventoTriggerStay.bind(match,
                                                                                 [&match] { letGo(match); });
    return node;
}

void computer(Node& root, ControllerBasket& match, const Canestro& target) {
    match.computer = root.child("Computer").at(kComputerSpot).hidden().add<CPU_Basket>();
    match.computer->controller = match;
    match.computer->touchablePalla = match.touchablePalla;
    match.computer->canestroRosso = target.node();
    match.velocitaConCuiPrendeLaPallaCPUEasy = {1, 1.3F};
    match.velocitaConCuiPrendeLaPallaCPUMedium = {0.7F, 0.9F};
    match.velocitaConCuiPrendeLaPallaCPUHard = {0.4F, 0.6F};
}

}  // namespace

void tree(Node& root) {
    ControllerBasket& match = *root.add<ControllerBasket>();
    match.punteggioPerVincere = kWinningScore;
    match.suoniPallaPresa = anyOf(sound::grab);
    match.suoniPallaInRete = anyOf(sound::swish);
    match.suonoOvazione = sound::cheer;

    // Perspective makes the ball grow as it rises.
    camera3D(root, {0, kCameraHeight, 0}, {}, kField, Palette::kLeaf)->node().turned(kLyingFlat);
    ball(root, match);
    floorAndWalls(root, match);
    carryPlane(root);
    match.triggerRosso = throwLine(root, match, Giocatore::ROSSO);
    match.triggerBlu = throwLine(root, match, Giocatore::BLU);
    computer(root, match, basket(root, match, Giocatore::ROSSO));
    basket(root, match, Giocatore::BLU);
    scenery(root, match);
}

}  // namespace brenvale::basketball
