#include "app/content/kit/shadows.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "games/traffic/Content.h"
#include "games/traffic/OstacoloTraffico.h"
#include "games/traffic/VehicleLook.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {
namespace {

/// Where the vehicles come back onto the road, above the top of the longest screen.
constexpr float kReentry = -27;
/// How high the traffic stands, for its shadows.
constexpr float kVehicleHeight = 0.44F;

/// One lane's vehicle: its speed for each type as a share of the road's, when it joins and where it waits.
struct Lane {
    float y;
    float autobus;
    float macchina;
    float camion;
    /// Scaled seconds.
    float delay;
    float startX;
    /// Seconds between the driver's blinks, different in each lane.
    float blinkPeriod;
};

// The oncoming lanes come at about twice the road's speed, which leaves a car a second to get out of the
// way; the lanes that go the cars' way creep down the screen, and a car must pass what it meets there. A
// car is fastest and a bus slowest in either direction. The first vehicle on the right is already below the
// cars and goes over the edge before play opens; the others wait above the screen, long enough that none
// reaches a car during the countdown.
constexpr std::array kTraffic{
    Lane{kLanes[0], 1.55F, 1.85F, 1.65F, 0.4F, kReentry, 2.3F},
    Lane{kLanes[1], 1.45F, 1.75F, 1.6F, 1.3F, kReentry, 3.1F},
    Lane{kLanes[2], 0.55F, 0.42F, 0.5F, 2.2F, kReentry, 2.7F},
    Lane{kLanes[3], 0.52F, 0.4F, 0.48F, 0, 9.2F, 3.6F},
};

Ref<Node> kind(Node& vehicle, const char* name, Vec2 size, bool oncoming) {
    Node& node = vehicle.child(name).tagged(kTrafficTag).hidden();
    // Round ends, so that a glancing blow turns a car aside rather than carrying it off.
    node.add<CapsuleCollider2D>(size)->setMaterial({.friction = 0, .bounce = 0});
    Node& look = node.child("Look").turned(kViewTurn + (oncoming ? 180.F : 0.F)).child(kBodyName);
    shapedShadow(look, art::shadow, shadowOffset(kVehicleHeight))->setSliced({size.y + 0.4F, size.x + 0.4F});
    return node;
}

Ref<OstacoloTraffico> vehicle(Node& root, const Lane& lane) {
    Node& node = root.child("Vehicle").at({lane.startX, lane.y, 0});
    const Ref<OstacoloTraffico> ostacolo = node.add<OstacoloTraffico>();
    ostacolo->delay = lane.delay;
    ostacolo->velocitaAutobus = lane.autobus;
    ostacolo->velocitaMacchina = lane.macchina;
    ostacolo->velocitaCamion = lane.camion;
    const bool oncoming = lane.y < 0;
    ostacolo->oggettoAutobus = kind(node, "Bus", kBusSize, oncoming);
    ostacolo->oggettoMacchina = kind(node, "Car", kSaloonSize, oncoming);
    ostacolo->oggettoCamion = kind(node, "Lorry", kLorrySize, oncoming);
    Node& bus = *ostacolo->oggettoAutobus->find(kBodyName);
    Node& saloon = *ostacolo->oggettoMacchina->find(kBodyName);
    Node& lorry = *ostacolo->oggettoCamion->find(kBodyName);
    picture(bus, art::bus, Order::kPiece);
    picture(lorry, art::lorry, Order::kPiece);
    const Ref<VehicleLook> look = node.add<VehicleLook>();
    look->ostacolo = ostacolo;
    look->paint = picture(saloon, art::saloonBody, Order::kPiece);
    picture(saloon, art::saloonFace, Order::kPiece + 1);
    look->lids = {picture(bus, art::busBlink, Order::kPiece + 2)->node(),
                  picture(saloon, art::saloonBlink, Order::kPiece + 2)->node(),
                  picture(lorry, art::lorryBlink, Order::kPiece + 2)->node()};
    look->blinkPeriod = lane.blinkPeriod;
    look->blinkOffset = lane.y;
    return ostacolo;
}

}  // namespace

void traffic(Node& root, ControllerTraffico& match) {
    match.posizioneCorsiaSinistra = marker(root, {kReentry, 0, 0});
    for (const Lane& lane : kTraffic) match.ostacoli.push_back(vehicle(root, lane));
}

}  // namespace brenvale::traffic
