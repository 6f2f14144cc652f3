/*
 * Builds the fish and the jellyfish and wires their parts to Pesce, FishLook and Medusa. Both get
 * a kinematic body with a trigger circle, so touches are reported but nothing is pushed. A fish is
 * moved by Pesce, while two pendulums wiggle its figure and tail. The jellyfish runs on one
 * looping clip, which shapes the bell, the frills and the tentacles and calls MuoviAvanti for the
 * travel itself, so the clip's times and the stroke's length have to fit together.
 */
#include "app/content/Palette.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/SortingGroup.h"
#include "games/fishing/Content.h"
#include "games/fishing/FishLook.h"
#include "games/fishing/Medusa.h"
#include "games/fishing/effects.h"
#include "games/fishing/layout.h"
#include "games/fishing/parts.h"

namespace brenvale::fishing {
namespace {

constexpr float kFishRadius = 0.3F;
constexpr float kJellyfishRadius = 0.9F;
constexpr Vec3 kShadowOnTheBed{0.25F, -0.5F};
/// In seconds: a stroke's whole cycle, when in it the jellyfish pushes off, and how long the push lasts. A
/// shorter cycle makes a busier jellyfish.
constexpr float kStrokePeriod = 1.4F;
constexpr float kStrokeStart = 0.35F;  // The bell fills until then.
// Must stay shorter than the period. A stroke begun at 0.35 ends at 1.6, before the next call at
// 1.4 + 0.35 = 1.75. One still running then would make MuoviAvanti skip that beat.
constexpr float kStrokeSeconds = 1.25F;
constexpr Color kJellyPink = Color::hex(0xE7A6E8);

Ref<CircleCollider2D> swimmer(Node& node, float radius, Sprite shadow) {
    shapedShadow(node, shadow, kShadowOnTheBed);
    // Pesce and Medusa set the position themselves; forces on a simulated body would work against
    // them.
    node.add<Body2D>()->setKinematic();
    const Ref<CircleCollider2D> collider = node.add<CircleCollider2D>(radius);
    collider->setTrigger();
    return collider;
}

Ref<Pendolo> wiggle(Node& node, float degrees, float cyclesPerSecond) {
    const Ref<Pendolo> pendulum = swing(node, degrees, cyclesPerSecond);
    pendulum->timeIndipendent = false;
    return pendulum;
}

FishLook& fishLook(Node& node) {
    FishLook& look = *node.add<FishLook>();
    // A node of its own, so that the leap can scale the pictures without scaling the heart, the
    // splash or the collider.
    look.figure = node.child("Figure");
    look.figure->add<SortingGroup>();
    // Orders 1 and 0 count within the SortingGroup, so FishLook can lift the whole fish by
    // changing the group's order alone. The goldfish pictures stand only until onEnable sets the
    // species.
    look.body = picture(*look.figure, art::goldfish, 1);
    look.tail = picture(*look.figure, art::goldfishTail, 0, {0, -1.05F});
    look.heart = picture(node, art::heartRed, Depth::kCatch);
    look.splash = splash(node);
    return look;
}

Ref<LineRenderer> stroke(Node& parent, Color color, float width, int order) {
    return parent.child("Tentacle")
        .add<LineRenderer>()
        ->setColor(color)
        .setWidths(width, width - 0.08F)
        .setOrder(order);
}

/// `side` is -1 for the left one and 1 for the right. The swimming clip kicks it like a frog's leg.
CurvaBezier tentacle(Node& body, Clip& swim, float side) {
    // Mirrors x, so one set of numbers makes both legs: the knee is at 0.9 on the right and at
    // -0.9 on the left.
    const auto joint = [&](float x, float y) -> Node& { return body.child("Joint").at({x * side, y}); };
    Node& knee = joint(0.9F, -0.9F);
    Node& ankle = joint(0.1F, -1.4F);
    Node& tip = joint(0.7F, -2.1F);
    // The three joints begin and end the cycle at {}, so the loop has no jump. They draw outwards
    // and up until 0.35, then the knee kicks by 0.7 and the ankle and tip by 0.8, so that the kick
    // runs down the leg.
    swim.move(knee,
              {{0, {}}, {kStrokeStart, {0.3F * side, 0.2F}}, {0.7F, {-0.6F * side, 0}}, {kStrokePeriod, {}}})
        .move(
            ankle,
            {{0, {}}, {kStrokeStart, {0.3F * side, 0.1F}}, {0.8F, {0.5F * side, -0.3F}}, {kStrokePeriod, {}}})
        .move(tip, {{0, {}},
                    {kStrokeStart, {0.6F * side, 0.5F}},
                    {0.8F, {-0.5F * side, -0.4F}},
                    {kStrokePeriod, {}}});
    // The first joint gets no keys and keeps the tentacle fixed to the bell. The curve is given
    // the nodes, not their positions, so redrawing it each frame follows the kick.
    return {Ref<Node>(joint(0.5F, -0.2F)), Ref<Node>(knee), Ref<Node>(ankle), Ref<Node>(tip)};
}

void swimming(Node& node, Medusa& jelly) {
    Node& bell = picture(node, art::jellyfish, Depth::kJellyfish + 2)->node();
    Node& frills = picture(node, art::jellyfishFrills, Depth::kJellyfish - 1, {0, -0.3F})->node();
    Clip swim("Swim", kStrokePeriod);
    // The bell is widest at 0.35, when the push starts, and narrowest at 0.6. The frills follow at
    // 0.7, a little behind it.
    swim.squash(
            bell,
            {{0, {1, 1}}, {kStrokeStart, {1.16F, 0.85F}}, {0.6F, {0.86F, 1.15F}}, {kStrokePeriod, {1, 1}}})
        .squash(frills,
                {{0, {1, 1}}, {kStrokeStart, {1.2F, 0.8F}}, {0.7F, {0.8F, 1.2F}}, {kStrokePeriod, {1, 1}}})
        .event(kStrokeStart, callback(Ref(jelly), &Medusa::MuoviAvanti));
    // Both calls add their keys to the same clip, which keeps the legs in step with the bell and
    // the push.
    jelly.curvaTentacoloSinistra = tentacle(node, swim, -1);
    jelly.curvaTentacoloDestra = tentacle(node, swim, 1);
    // The outlines have order 5 and the fills 6, between the frills at 4 and the bell at 7. The
    // rim is (0.38 - 0.2) / 2 = 0.09 on each side.
    jelly.tentacoloSinistraOutline = stroke(node, Palette::kInk, 0.38F, Depth::kJellyfish);
    jelly.tentacoloDestraOutline = stroke(node, Palette::kInk, 0.38F, Depth::kJellyfish);
    jelly.tentacoloSinistraFill = stroke(node, kJellyPink, 0.2F, Depth::kJellyfish + 1);
    jelly.tentacoloDestraFill = stroke(node, kJellyPink, 0.2F, Depth::kJellyfish + 1);
    // The clip is moved away here, so whatever adds keys to it has to come before.
    loop(node, std::move(swim));
}

Ref<ParticleEmitter> bubbles(Node& node) {
    // Below the centre, which is behind the jellyfish, as it travels along its up axis.
    return particles(node.child("Bubbles").at({0, -0.6F}), Depth::kJellyfish - 2,
                     {.sprite = art::bubble,
                      .burst = 7,
                      .lifetime = {0.7F, 1.2F},
                      .size = {0.2F, 0.45F},
                      .direction = Vec3::down(),
                      .spread = 45,
                      .drag = 2});
}

/// Tells a newcomer that it stings.
void crackle(Node& node) {
    // Nothing has to start it: it plays on enable and loops, so it comes and goes with the
    // jellyfish's node.
    particles(node.child("Crackle"), Depth::kJellyfish - 2,
              {.sprite = art::bolt,
               .rate = 5,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = 0.45F,
               .speed = 3,
               .size = 0.4F,
               .alignsToMotion = true,
               .followsNode = true});
}

}  // namespace

void fish(Node& node, const ControllerFishing& match) {
    Pesce& pesce = *node.add<Pesce>();
    pesce.velocitaIdleMinima = 1.5F;
    pesce.velocitaIdleMassima = 2.4F;
    pesce.velocitaInseguimentoMassima = 2.4F;  // Enough for the slowest fish to keep up with a reel.
    pesce.velocitaLerpRotazione = 7;
    pesce.sogliaPresoDallaCanna = kLureRadius;
    pesce.suonoPreso = sound::netted;
    // The rods are taken from the match now, so they must be set there before a fish is built.
    pesce.cannaDaPescaRossa = match.cannaRossa;
    pesce.cannaDaPescaBlu = match.cannaBlu;
    pesce.collisore = swimmer(node, kFishRadius, art::fishShadow);

    const FishLook& look = fishLook(node);
    // The tail hangs on the figure, so its 26 degrees come on top of the body's 7.
    pesce.pendoloCorpo = wiggle(*look.figure, 7, 3);
    pesce.pendoloCoda = wiggle(look.tail->node(), 26, 4);
    // A distance a frame: at 60 frames a second, a fish at 2.4 units a second covers 0.04, which
    // puts its wiggle two thirds of the way from the minimum to the saved rate.
    pesce.velocitaMassimaAnimazionePendolo = 0.06F;
}

Ref<Medusa> jellyfish(Node& root, Ref<Node> rightEdge) {
    // Starts hidden, because SpawnaMedusa does nothing while the node is active; Spawna shows it.
    Node& node = root.child("Jellyfish").hidden();
    swimmer(node, kJellyfishRadius, art::jellyfishShadow);
    Medusa& jelly = *node.add<Medusa>();
    jelly.bolle = bubbles(node);
    jelly.suonoMedusa = sound::stroke;
    jelly.curvaAnimazioneSpinta = CurvaAnimazione::Logaritmica();
    // With one stroke every 1.4 s, 1.8 to 2.8 units make an average of about 1.3 to 2 units a
    // second.
    jelly.potenzaSpintaMinima = 1.8F;
    jelly.potenzaSpintaMassima = 2.8F;
    jelly.tempoSpinta = kStrokeSeconds;
    jelly.limiteDestro = rightEdge;
    swimming(node, jelly);
    crackle(node);
    return jelly;
}

}  // namespace brenvale::fishing
