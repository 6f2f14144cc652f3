/*
 * Builds a squad's tree: a Player node for each Place in kLineUp, with its body, colliders,
 * pictures and clips, and the stick bound to the squad. The function player sets side and role
 * first, since physique and dress read them; dress then returns the Rig whose nodes animate writes
 * into the clips. The Player node carries the physics and its Body child the pictures, so turning
 * the mesh leaves the colliders as they are.
 */
#include <array>

#include "app/content/Palette.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/match/TagGiocatore.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "games/football/Content.h"
#include "games/football/GiocatoreCalcio.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {
namespace {

using Ruolo = GiocatoreCalcio::Ruolo;

struct Place {
    Ruolo role;
    /// Red's kick-off place, in world units from the centre spot; blue's mirrors it.
    Vec2 start;
};

// The order matters: a player's index here picks its entry in modificatoriGiocatori. The keeper
// starts at y -16.05, midway in the strip from -16.1 to -16 that GiocatoreCalcio clamps it to.
constexpr std::array kLineUp{Place{Ruolo::Portiere, {0, -16.05F}}, Place{Ruolo::Difensore, {-3.2F, -9}},
                             Place{Ruolo::Attaccante, {2.6F, -3.6F}}};

/// Top speed, in world units a second; more makes every player faster.
constexpr float kTopSpeed = 7.5F;
/// The push at full stick, for each frame; more gets a player up to speed sooner. With the drag below it
/// still reaches the top speed at 30 frames a second, when a frame's push counts for half as long.
constexpr float kRunningPush = 45;
/// Per second; more stops a player sooner once the stick is let go.
constexpr float kDrag = 2.5F;
// Above kTopSpeed, so onPhysicsStep trims a full bounce from standing to 7.5.
constexpr float kShoulderBounce = 9;
constexpr float kTurningRate = 12;
constexpr float kStride = 0.36F;  // Seconds for two steps at the clip's own pace.

struct Rig {
    Node& body;
    Node& shirt;
    Node& head;
    Node& leftShoe;
    Node& rightShoe;
};

Rig dress(GiocatoreCalcio& player, std::size_t number) {
    Node& body = player.node().child("Body").turned(uprightFor(player.giocatore)).scaled(kPlayerScale);
    body.add<SortingGroup>(Order::kPiece);
    player.mesh = body;
    player.scarpaSX = picture(body, art::boot, 0, {-0.32F, 0.3F});
    player.scarpaDX = picture(body, art::boot, 0, {0.32F, 0.3F});
    player.scarpaDX->setFlipX(true);
    player.maglietta = picture(body, art::shirt, 1);
    // Hands or gloves hang from the shirt, not the body, so they squash and turn with it.
    picture(player.maglietta->node(), player.IsPortiere() ? art::gloves : art::hands, 2);
    const std::array hair{art::headBrown, art::headGinger, art::headBlack};
    Node& head = picture(body, hair.at(number % hair.size()), 3, {0, 0.05F})->node();
    player.coloreRosso = Palette::kRed;
    player.coloreBlu = Palette::kBlue;
    // Reads the two colours and the three parts, so it comes after all of them are set.
    player.CambiaMagliette();
    return {body, player.maglietta->node(), head, player.scarpaSX->node(), player.scarpaDX->node()};
}

void animate(GiocatoreCalcio& player, const Rig& rig) {
    constexpr float kHalf = kStride / 2;
    constexpr Vec3 kAhead{0, 0.36F};
    constexpr Vec3 kBehind{0, -0.36F};
    player.animazioneIdle = Clip("Idle", 1.6F)
                                .looping()
                                .squash(rig.shirt, {{0, {1, 1}}, {0.8F, {1.04F, 0.97F}}, {1.6F, {1, 1}}})
                                .scale(rig.head, {{0, 1}, {0.8F, 1.03F}, {1.6F, 1}});
    // The shoes move in opposite phase, and the head turns against the shirt. Each track ends on
    // the value it starts with, so the loop shows no jump.
    player.animazioneCorsa = Clip("Run", kStride)
                                 .looping()
                                 .move(rig.leftShoe, {{0, kAhead}, {kHalf, kBehind}, {kStride, kAhead}})
                                 .move(rig.rightShoe, {{0, kBehind}, {kHalf, kAhead}, {kStride, kBehind}})
                                 .turn(rig.shirt, {{0, 9}, {kHalf, -9}, {kStride, 9}})
                                 .turn(rig.head, {{0, -4}, {kHalf, 4}, {kStride, -4}});
    player.animazione = player.node().add<ClipPlayer>();
}

void physique(GiocatoreCalcio& player) {
    Node& node = player.node();
    player.myRigid = node.add<Body2D>();
    player.myRigid->setGravityScale(0).setDrag(kDrag).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kPlayerRadius)->setMaterial({.friction = 0, .bounce = 0.3F});
    player.velocitaCorsa = kRunningPush;
    player.velocitaMassima = kTopSpeed;
    player.potenzaSpallata = kShoulderBounce;
    player.lerpRotazione = kTurningRate;

    // The kick meets only the ball, and the shoulder only other shoulders.
    Node& kick = node.child("Kick").tagged(kFootTag).onLayer(kKickLayer);
    // Inverting the mask ignores every layer but the ball's. The kick meets the ball at 1.4 + 0.62
    // = 2.02 between middles and the body at 1.62, so the kick comes before the ball touches the
    // player.
    kick.add<CircleCollider2D>(kKickRadius)->setTrigger().ignoreLayers(~LayerMask(kBallLayer));
    // PalloneCalcio::Calcio looks for this tag on the kick node; without it the shot makes for
    // blue's target.
    if (IsRosso(player.giocatore)) kick.add<TagRosso>();
    // Two shoulders meet at 2.4 between middles, before the bodies do at 2.
    node.child("Shoulder")
        .tagged(kFootTag)
        .onLayer(kShoulderLayer)
        .add<CircleCollider2D>(kShoulderRadius)
        ->setTrigger()
        .ignoreLayers(~LayerMask(kShoulderLayer));
}

Ref<GiocatoreCalcio> player(Node& parent, SquadraCalcio& squad, const Place& place, std::size_t number) {
    Node& node = parent.child("Player")
                     .at(forSide(squad.giocatore, place.start))
                     .tagged(kPlayerTag)
                     .onLayer(kPlayerLayer);
    const Ref<GiocatoreCalcio> player = node.add<GiocatoreCalcio>();
    player->giocatore = squad.giocatore;
    player->ruolo = place.role;
    player->squadra = squad;
    roundShadow(node, kPlayerRadius, 0.22F, art::shadow);
    physique(*player);
    animate(*player, dress(*player, number));
    return player;
}

}  // namespace

Ref<SquadraCalcio> squad(Node& root, ControllerCalcio& match, Giocatore side, JoystickMobile& stick) {
    Node& node = root.child("Squad");
    const Ref<SquadraCalcio> squad = node.add<SquadraCalcio>();
    squad->controller = match;
    squad->giocatore = side;
    for (const Place& place : kLineUp) {
        // Counted before the player is added, so red's numbers are 0, 1, 2 and blue's 1, 2, 3: the
        // same role gets different hair on each side, brown against ginger for the keepers.
        const std::size_t number = squad->giocatoriSquadra.size() + (IsRosso(side) ? 0 : 1);
        squad->giocatoriSquadra.push_back(player(node, *squad, place, number));
    }
    squad->modificatoriGiocatori = {1, 1, 1};
    stick.eventoOnKeep.bind(squad, &SquadraCalcio::JoystickOnKeep);
    stick.eventoOnRelease.bind(squad, &SquadraCalcio::JoystickOnRelease);
    return squad;
}

}  // namespace brenvale::football
