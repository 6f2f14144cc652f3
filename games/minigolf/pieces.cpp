/*
 * Builds the tees, the hole and the ball, and hands their nodes to the match, which places ball
 * and hole on opposite tees for each shot. Two callbacks carry the physics back to it: solid
 * contacts of the ball reach Collisione, and the ball's entry into the hole's trigger reaches
 * PallaInBuca.
 */
#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"
#include "app/content/Tags.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/PuttLook.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {
namespace {

/// The quietest bounce that is heard, in units a second of impact.
constexpr float kQuietestBounce = 0.5F;

// Red's point (0, -11) becomes (0, 11) for blue, and the match keeps the marker as that side's
// tee.
void tee(Node& root, ControllerMinigolf& match, Giocatore side) {
    Node& node = marker(root, forSide(side, kRedTee));
    picture(node, bySide(side, art::teeRed, art::teeBlue), Order::kGround + 3)
        ->node()
        .turned(uprightFor(side));
    (IsRosso(side) ? match.posizioneGiocatoreRosso : match.posizioneGiocatoreBlu) = node;
}

void ball(Node& root, ControllerMinigolf& match) {
    Node& node = root.child("Ball").at(kRedTee).onLayer(kBallLayer).tagged(Tags::kPalla);
    match.pallinaTrans = node;
    match.pallinaRigid = node.add<Body2D>();
    // Drag stays 0 until the match brakes the ball; traceShot counts on a steady speed up to then.
    match.pallinaRigid->setGravityScale(0).setDrag(0).setCanSleep(false).lockRotation();
    // No friction and a full bounce, since traceShot mirrors the heading at a rail and takes off
    // no speed.
    node.add<CircleCollider2D>(kBallRadius)->setMaterial({.friction = 0, .bounce = 1});
    TriggerCollisionCallback& contacts = *node.add<TriggerCollisionCallback>();
    contacts.dimensione = TriggerCollisionCallback::Dimensioni::Bidimensionale2D;
    // Solid contacts only: the hole's trigger is no bounce.
    contacts.eventiCollisione2D.eventoCollisionEnter2D.bind(match, &ControllerMinigolf::Collisione);
    SuonoCollisione& knock = *node.add<SuonoCollisione>();
    knock.suoni = anyOf(sound::bounce);
    knock.sogliaRumore = kQuietestBounce;
    knock.volumeMinimoImpatto = 0.25F;
    knock.modificatoreVolume = 4;

    roundShadow(node, kBallRadius, 0.12F);
    Node& look = picture(node, art::ball, Order::kPiece + 5)->node();
    PuttLook& putt = *node.add<PuttLook>();
    putt.match = match;
    putt.putts = anyOf(sound::putt);
    putt.ball = look;
}

void hole(Node& root, ControllerMinigolf& match) {
    // The hole starts on blue's tee, where it belongs while red shoots.
    Node& node = root.child("Hole").at(-kRedTee);
    match.buca = node;
    picture(node, art::hole, Order::kGround + 4);
    Node& flag = picture(node, art::flag, Order::kAbove)->node();
    swing(flag, 4, 0.4F);
    // Touching is enough: the trigger fires with the centres 0.55 + 0.45 = 1 unit apart, the same
    // sum as kDrops in traceShot.
    node.add<CircleCollider2D>(kHoleReach)->setTrigger();
    TriggerCollisionCallback& drop = *node.add<TriggerCollisionCallback>();
    drop.dimensione = TriggerCollisionCallback::Dimensioni::Bidimensionale2D;
    drop.usaTag = true;
    drop.compareTag.listaTag = {Tags::kPalla};
    drop.eventiTrigger2D.eventoTriggerEnter2D.bind(match, &ControllerMinigolf::PallaInBuca);
}

}  // namespace

// Has to run before aiming(), which uses the ball stored in the match here.
void pieces(Node& root, ControllerMinigolf& match) {
    for (const Giocatore side : kSides) tee(root, match, side);
    hole(root, match);
    ball(root, match);
}

}  // namespace brenvale::minigolf
