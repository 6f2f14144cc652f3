/*
 * Builds the sumo scene in code and wires its parts together. The controller is added to the root
 * first, because the ring stores its two lines in it and each wrestler keeps a reference to it.
 * The wrestlers must exist before the drums, since a drum binds its taps to the wrestler it is
 * given. Both sides share the same builders: places are written as red sees them, and forSide and
 * uprightFor turn them round for blue.
 */
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/motion/Punch.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/sumo/Content.h"
#include "games/sumo/Sumoka.h"
#include "games/sumo/entry.h"
#include "games/sumo/layout.h"
#include "games/sumo/parts.h"

namespace brenvale::sumo {
namespace {

/// Bouts a side must win. Five keeps even a match against Easy over half a minute.
constexpr int kBoutsToWin = 5;
/// Per second. Enough to stop a shove well within the pause between bouts, which keeps the velocity.
constexpr float kWrestlerDrag = 5;
/// The impulse of one tap, in mass times world units a second.
constexpr float kShove = 3.2F;
constexpr float kSwingSeconds = 0.09F;

// A wrestler's parts, in its own frame: +y is ahead, towards the other wrestler.
constexpr Vec2 kBelly{0, 0.5F};
constexpr Vec2 kHead{0, 0.15F};
// Both hand places are written for the right hand. The left one negates x, so its forward place is
// {-0.95, 1.35}.
constexpr Vec2 kHandForward{0.95F, 1.35F};
constexpr Vec2 kHandBack{1.2F, 0.45F};

void ring(Node& root, ControllerSumo& match) {
    picture(root, art::ring, Order::kGround);
    for (const Giocatore side : kSides) {
        // Each side defends the line behind it.
        Node& line = marker(root, forSide(side, {0, -kRingRadius}));
        // Red's line lies at {0, -kRingRadius} and becomes limiteSud; blue's lies opposite and
        // becomes limiteNord. A bout is lost by crossing one's own line, so swapping the two would
        // give the points to the wrong side.
        picture(line, bySide(side, art::lineRed, art::lineBlue), Order::kGround + 2);
        (IsRosso(side) ? match.limiteSud : match.limiteNord) = line;
    }
}

// Builds one hand, with -1 for the left and 1 for the right, and the two markers it swings
// between. The markers are children of the body, so they move and turn with the wrestler. The hand
// starts on its back marker, which matches the neutral pose.
Ref<Node> hand(Node& body, float hand, Sumoka& wrestler) {
    Node& node = picture(body, art::hand, Order::kPiece + 3, Vec2{hand * kHandBack.x, kHandBack.y})->node();
    const bool isLeft = hand < 0;
    (isLeft ? wrestler.posizioneBraccioSX_SU : wrestler.posizioneBraccioDX_SU) =
        marker(body, {hand * kHandForward.x, kHandForward.y});
    (isLeft ? wrestler.posizioneBraccioSX_GIU : wrestler.posizioneBraccioDX_GIU) =
        marker(body, {hand * kHandBack.x, kHandBack.y});
    return node;
}

Ref<Sumoka> wrestler(Node& root, ControllerSumo& match, Giocatore side) {
    // Turning the whole node lets everything below it use the same local places for both sides,
    // with +y towards the rival.
    Node& node = root.child("Wrestler").at(forSide(side, kRedMark)).turned(uprightFor(side));
    const Ref<Sumoka> wrestler = node.add<Sumoka>();
    wrestler->giocatore = side;
    wrestler->controllerLivello = match;
    wrestler->myRigidbody = node.add<Body2D>();
    // With x and rotation locked, y is the only way a wrestler can move, so a bout is decided
    // along one line. Without sleep a wrestler at rest stays in the simulation. The drag brings a
    // speed of 3.2 down to below 0.05 within a second.
    wrestler->myRigidbody->setGravityScale(0)
        .setDrag(kWrestlerDrag)
        .setCanSleep(false)
        .lockRotation()
        .lockPosition(
            /*x=*/true, /*y=*/false);
    // Without bounce, wrestlers that meet lean on each other instead of springing apart.
    node.add<CircleCollider2D>(kWrestlerRadius)->setMaterial({.friction = 0, .bounce = 0});
    // No offset: the pivot is the body's centre, so its position can be compared directly with the
    // side's mark.
    wrestler->pivot = marker(node, {});
    wrestler->potenzaSpinta = kShove;
    wrestler->suonoSpinta = anyOf(sound::slap);

    // The drawing order rises from body to belly, head and hands, so the hands pass in front of
    // the rest as they swing.
    picture(node, bySide(side, art::bodyRed, art::bodyBlue), Order::kPiece);
    wrestler->pancia = picture(node, art::belly, Order::kPiece + 1, kBelly)->node().scaled(0.6F);
    wrestler->testa = picture(node, art::head, Order::kPiece + 2, kHead)->node();
    wrestler->braccioSX = hand(node, -1, *wrestler);
    wrestler->braccioDX = hand(node, 1, *wrestler);
    wrestler->velocitaAnimazione = kSwingSeconds;
    wrestler->curvaAnimazione = CurvaAnimazione::Logaritmica();
    return wrestler;
}

/// The side's drum, and the half of the screen that plays it.
Node& drum(Node& root, Sumoka& wrestler, Giocatore side) {
    // The drum picture and the touch area both hang below this node, so whoever holds the returned
    // node can switch off the two together.
    Node& controls = root.child("Controls");
    Node& button = picture(controls, bySide(side, art::buttonRed, art::buttonBlue), Order::kPiece,
                           forSide(side, kButtonPlace))
                       ->node()
                       .turned(uprightFor(side));
    const Ref<Punch> punch = button.add<Punch>();
    punch->scalaDaRaggiungere = 0.86F;
    punch->tempo = 0.12F;
    wrestler.pulsantePunch = punch;
    // The area covers the side's whole half, so a finger need not hit the drum picture itself. The
    // press plays the drum's punch, and the tap moves the wrestler.
    EventiTocco& events = touchArea2D(controls, halfOf(kField, side))->eventiTocco;
    events.onPress.bind(punch, &Punch::Play);
    events.onTap.bind(Ref(wrestler), &Sumoka::Avanza);
    return controls;
}

/// Salt thrown over the ring before each bout.
Ref<Node> salt(Node& root) {
    Node& node = picture(root, art::flash, Order::kAbove)->node();
    Transizione& salt = *node.add<Transizione>();
    salt.timeIndipendent = false;
    // The salt grows in from 0.4 of its size and leaves growing towards 1.25, fading both ways, so
    // the cloud seems to spread all along.
    salt.animazioneEntrata.SCALA = salt.animazioneUscita.SCALA = true;
    salt.animazioneEntrata.scala.parametri = {0, 0.3F, CurvaAnimazione::Logaritmica()};
    salt.animazioneEntrata.scala.scala = Vec3::one() * 0.4F;
    salt.animazioneUscita.scala.parametri = {0, 0.5F};
    salt.animazioneUscita.scala.scala = Vec3::one() * 1.25F;
    salt.animazioneEntrata.OPACITA = salt.animazioneUscita.OPACITA = true;
    salt.animazioneEntrata.opacita.parametri = {0, 0.3F};
    salt.animazioneUscita.opacita.parametri = {0, 0.5F};
    // The end of the entrance starts the exit, so the salt clears itself once it has been shown.
    salt.animazioneEntrata.eventoAnimazioneFinita.evento.bind(Ref(salt), &Transizione::BottoneScompari);
    // Hidden until the match shows it.
    node.setActive(false);
    return node;
}

}  // namespace

void tree(Node& root) {
    ControllerSumo& match = *root.add<ControllerSumo>();
    match.vittorieNecessarie = kBoutsToWin;
    match.suonoFischio = sound::bout;
    // Each pair runs from the strength with blue at the south line to that with blue on its own
    // line. Easy in the middle of the ring gives 0.4 + 0.5 * 0.25 = 0.525, before the rhythm's
    // modifier.
    match.intervalloDifficoltaEasy = {0.4F, 0.65F};
    match.intervalloDifficoltaMedium = {0.6F, 0.8F};
    match.intervalloDifficoltaHard = {0.75F, 0.9F};

    camera2D(root, kField, Palette::kWood);
    backdrop(root, art::floor, kField);
    ring(root, match);
    match.sumokaRosso = wrestler(root, match, Giocatore::ROSSO);
    match.sumokaBlu = wrestler(root, match, Giocatore::BLU);
    scenery(root, match);
    drum(root, *match.sumokaRosso, Giocatore::ROSSO);
    // Blue is the side that the computer can play, so the match gets hold of blue's controls but
    // not of red's.
    match.controlliGiocatoreCPU = drum(root, *match.sumokaBlu, Giocatore::BLU);
    match.flash = salt(root);
}

}  // namespace brenvale::sumo
