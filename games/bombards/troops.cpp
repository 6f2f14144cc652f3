#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "games/bombards/Content.h"
#include "games/bombards/PallaBombarda.h"
#include "games/bombards/SoldatoMedievale.h"
#include "games/bombards/layout.h"
#include "games/bombards/parts.h"

namespace brenvale::bombards {
namespace {

/// Copies made ahead of play; the pools grow beyond them when a busy field asks for more.
constexpr int kSoldiersInPool = 14;
constexpr int kBallsInPool = 5;
constexpr int kCloudsInPool = 6;

/// The soldier's pictures are drawn this many times larger than their page.
constexpr float kSoldierScale = 1.25F;
constexpr int kSoldierOrder = Order::kPiece;
constexpr int kBallOrder = Order::kAbove;
/// Seconds of a walking step, and of one blow on the wall (each raises one point's loss).
constexpr float kStepSeconds = 0.5F;
constexpr float kBlowSeconds = 1.8F;
/// The moment of the blow within its clip, in seconds: the sword comes down.
constexpr float kBlowLands = 0.9F;
constexpr float kBurstSeconds = 0.3F;
/// Where the head sits on the shoulders, and the eyes on the head, in the body's units.
constexpr float kHeadY = 0.02F;
constexpr float kEyesY = 0.08F;
/// Seconds between blinks, a little apart for the two sides, and how long the eyes stay shut.
constexpr float kRedBlinkEvery = 2.9F;
constexpr float kBlueBlinkEvery = 3.4F;
constexpr float kBlinkShut = 0.14F;
/// World units of a ball's blast.
constexpr float kBlastRadius = 1.2F;
/// The shadow of a ball in flight: how far right it falls at launch, in world units.
constexpr float kBallShadowStart = 0.15F;
constexpr float kBallShadowEnd = 0.05F;
/// Seconds that a dust cloud shows before it puts itself away.
constexpr float kCloudSeconds = 0.9F;

/// A dust cloud that plays once, and goes back to its pool when it has faded.
class DustCloud : public Component {
public:
    /// Its particles.
    Ref<ParticleEmitter> puff;

    void onEnable() override {
        puff->emit(puff->style.burst);
        startRoutine(FadeAway());
    }

private:
    Routine FadeAway() {
        co_await seconds(kCloudSeconds);
        node().setActive(false);
    }
};

/// A soldier's body, turned so that it walks along its node's down axis, which the pool turns half round.
struct Rig {
    Node& body;
    Node& arm;
    Node& head;
};

Clip walking(const Rig& rig) {
    return Clip("Walk", kStepSeconds)
        .looping()
        .squash(rig.body, {{0, {1, 1}}, {kStepSeconds / 2, {1.06F, 0.94F}}, {kStepSeconds, {1, 1}}})
        .turn(rig.body, {{0, -6}, {kStepSeconds / 2, 6}, {kStepSeconds, -6}})
        .turn(rig.arm, {{0, -10}, {kStepSeconds / 2, 10}, {kStepSeconds, -10}})
        .turn(rig.head, {{0, 5}, {kStepSeconds / 2, -5}, {kStepSeconds, 5}});
}

Clip striking(const Rig& rig, const Ref<SoldatoMedievale>& soldier) {
    return Clip("Strike", kBlowSeconds)
        .looping()
        .turn(rig.arm, {{0, -70}, {kBlowLands - 0.1F, -80}, {kBlowLands, 35}, {kBlowSeconds, -70}})
        .squash(rig.body, {{0, {1, 1}}, {kBlowLands, {1.1F, 0.9F}}, {kBlowSeconds, {1, 1}}})
        .turn(rig.head, {{0, 0}, {kBlowLands - 0.1F, -12}, {kBlowLands, 10}, {kBlowSeconds, 0}})
        .event(kBlowLands, [soldier] { soldier->Attacca(); });
}

/// The eyes shut for a moment at the end of each `period`.
Clip blinking(Node& eyes, float period) {
    return Clip("Blink", period)
        .looping()
        .squash(eyes, {{0, {1, 1}},
                       {period - kBlinkShut, {1, 1}},
                       {period - kBlinkShut / 2, {1, 0.15F}},
                       {period, {1, 1}}});
}

Clip bursting(const Rig& rig) {
    return Clip("Burst", kBurstSeconds).scale(rig.body, {{0, 1}, {kBurstSeconds, 1.4F}});
}

void soldier(Node& node, Giocatore side) {
    node.onLayer(kSoldierLayer);
    node.add<CircleCollider2D>(kSoldierRadius)->setTrigger().ignoreLayers(LayerMask::all());
    const Ref<SoldatoMedievale> made = node.add<SoldatoMedievale>();

    // The pool turns every soldier half round; red's picture is turned back so that it faces blue's castle.
    Node& body = node.child("Body").turned({0, 0, bySide(side, 180.F, 0.F)}).scaled(kSoldierScale);
    body.add<SortingGroup>(kSoldierOrder);
    Node& arm = body.child("Arm").at({0.27F, 0.06F, 0});
    picture(arm, art::sword, 0);
    const Ref<SpriteRenderer> tunic = picture(body, art::soldier, 1);
    Node& head = body.child("Head").at({0, kHeadY, 0});
    picture(head, art::soldierHead, 2);
    Node& eyes = head.child("Eyes").at({0, kEyesY, 0});
    picture(eyes, art::soldierEyes, 3);
    made->elmo = picture(head, art::helmetRound, 4);
    made->spriteDaColorare = {tunic};
    made->spriteElmi = {art::helmetRound, art::helmetPlume};
    loop(eyes, blinking(eyes, bySide(side, kRedBlinkEvery, kBlueBlinkEvery)));

    made->ombra = roundShadow(node, kSoldierRadius * 1.1F, 0.12F)->node();
    made->offsetOmbra = {0, 0};

    const Rig rig{body, arm, head};
    const Ref<StateMachine> machine = node.add<StateMachine>();
    machine->state(walking(rig)).state(striking(rig, made)).state(bursting(rig));
    machine->transition(StateMachine::kAnyState, "Walk").when(Pose::kCammina).fade(0.1F);
    machine->transition(StateMachine::kAnyState, "Strike").when(Pose::kAttacca).fade(0.1F);
    machine->transition(StateMachine::kAnyState, "Burst").when(Pose::kEsplode).fade(0.05F);
    made->animatore = machine;
}

void ball(Node& node) {
    node.onLayer(kBallLayer);
    const Ref<PallaBombarda> made = node.add<PallaBombarda>();
    picture(node, art::ball, kBallOrder + 1);
    made->colliderInAria = node.add<CircleCollider2D>(kBallRadius);
    made->colliderInAria->setTrigger().ignoreLayers(LayerMask::all());
    made->colliderInAria->setEnabled(false);
    made->raggioImpatto = kBlastRadius;
    made->offsetOmbraIniziale = kBallShadowStart;
    made->offsetOmbraFinale = kBallShadowEnd;
    made->layerSoldati = kSoldierLayerName;
    made->suonoMassoRotto = sound::rock;
    made->trail = node.add<TrailRenderer>();
    made->trail->setLifetime(0.18F)
        .setWidths(2 * kBallRadius * 0.8F, 0.04F)
        .setColors(Color{1, 0.96F, 0.9F, 0.7F}, Color{1, 0.96F, 0.9F, 0})
        .setOrder(kBallOrder);

    // The shadow is its own node, since the ball scales as it flies and the shadow must not.
    Node& shadow = node.child("Shadow");
    made->ombra = roundShadow(shadow, kBallRadius, 0)->node();

    Node& spray = node.child("Spray");
    made->particellaEsplosione = particles(spray, kBallOrder - 1,
                                           {.burst = 10,
                                            .lifetime = {0.3F, 0.6F},
                                            .speed = {1.5F, 3.5F},
                                            .size = {0.12F, 0.26F},
                                            .startColor = Color{0.55F, 0.45F, 0.33F, 1},
                                            .drag = 3,
                                            .endScale = 0.4F});
}

void dust(Node& node, Giocatore side) {
    const Ref<DustCloud> cloud = node.add<DustCloud>();
    cloud->puff = particles(node, Order::kAbove - 5,
                            {.sprite = art::puff,
                             .burst = 9,
                             .lifetime = {0.5F, 0.8F},
                             .speed = {0.8F, 2},
                             .size = {0.3F, 0.6F},
                             .spin = {-90, 90},
                             .startColor = colorOf(side),
                             .palette = {Color::white(), Color{0.85F, 0.85F, 0.85F, 1}},
                             .drag = 2.5F,
                             .endScale = 1.6F,
                             .fadeOut = 0.6F});
}

}  // namespace

Ref<PoolSystem> soldiers(Node& world, Giocatore side) {
    return poolOf(
        world, bySide(side, "Red soldier", "Blue soldier"), [side](Node& copy) { soldier(copy, side); },
        kSoldiersInPool);
}

Ref<PoolSystem> balls(Node& world, Giocatore side) {
    return poolOf(world, bySide(side, "Red ball", "Blue ball"), [](Node& copy) { ball(copy); }, kBallsInPool);
}

Ref<PoolSystem> dustClouds(Node& world, Giocatore side) {
    const Ref<PoolSystem> pool = poolOf(
        world, bySide(side, "Red dust", "Blue dust"), [side](Node& copy) { dust(copy, side); },
        kCloudsInPool);
    pool->onStart = false;  // Its bombard makes the copies once it has tinted the template.
    return pool;
}

}  // namespace brenvale::bombards
