/*
 * Gives the penguin its visible body, its five animations and the machine that chooses between
 * them. The function rig hangs the pictures on the penguin's two pivots and returns the joints,
 * the clips move those joints, and the transitions follow the flags that Pinguino sets. Both
 * pivots must exist beforehand, and the animator must be in place before the penguin's first frame
 * sets its state.
 */
#include "app/content/kit/particles.h"
#include "app/content/kit/stage.h"
#include "engine/render/SortingGroup.h"
#include "games/penguins/Content.h"
#include "games/penguins/Pinguino.h"
#include "games/penguins/layout.h"
#include "games/penguins/parts.h"

namespace brenvale::penguins {
namespace {

constexpr float kStride = 0.4F;  // Two steps, as in the sound.
constexpr float kSnowRate = 45;

struct Pair {
    Node& left;
    Node& right;
};

/// The joints, with the head up. On its feet the penguin shows its front, and on its belly its back.
struct Rig {
    Node& body;
    Node& front;
    Node& back;
    Node& eyes;
    Node& fright;
    Node& wake;
    Pair flippers;
    Pair feet;
    ParticleEmitter& snow;
};

/// The picture is of the right one.
Pair mirrored(Node& body, Sprite sprite, Vec2 joint) {
    // The left one takes the negated x and a flipped picture. Order -1 puts both behind the torso.
    return {picture(body, sprite, -1, {-joint.x, joint.y})->setFlipX(true).node(),
            picture(body, sprite, -1, joint)->node()};
}

Node& torso(Pinguino& penguin, Sprite plumage, Sprite woollens) {
    Node& node = picture(*penguin.corpo, plumage)->node();
    // Registers the clothing for Colora, which tints it on the first frame; the plumage keeps its
    // own colours.
    penguin.partiDaColorare.push_back(picture(node, woollens, 2));
    return node;
}

ParticleEmitter& snowSpray(Node& pivot) {
    // The pivot's up axis points against the travel, so a positive y puts the spray at the
    // trailing end. No rate is given here, as the Slide clip drives it.
    return *particles(pivot.child("Snow").at({0, 1.2F}), Order::kShadow + 1,
                      {.sprite = art::puff,
                       .loops = true,
                       .playsOnEnable = true,
                       .lifetime = {0.3F, 0.55F},
                       .speed = {1, 4},
                       .size = {0.4F, 0.95F},
                       .spread = 80,
                       .radius = 0.9F,
                       .drag = 3,
                       .endScale = 0.3F});
}

Rig rig(Pinguino& penguin) {
    // Undoes the pivot's reversed axis, so that the head points where the penguin is going.
    Node& body = penguin.pernoRotazione->child("Body").turned(180);
    // Groups the parts, so that their orders from -1 to 3 sort within this penguin and do not mix
    // with other pictures.
    body.add<SortingGroup>(Order::kPiece);
    penguin.corpo = body;
    Node& front = torso(penguin, art::penguinFront, art::woollensFront);
    // The back, the fright and the wake start hidden and are shown by the clips that need them.
    // The wake hangs from the trail's pivot, so ScalaScia stretches it along with the trail.
    return {.body = body,
            .front = front,
            .back = torso(penguin, art::penguinBack, art::woollensBack).hidden(),
            .eyes = picture(front, art::eyes, 1, {0, 0.72F})->node(),
            .fright = picture(front, art::fright, 3, {0, 0.72F})->node().hidden(),
            .wake = picture(*penguin.pernoScia, art::wake, Order::kShadow + 1)->node().hidden(),
            .flippers = mirrored(body, art::flipper, {1.15F, 0}),
            .feet = mirrored(body, art::foot, {0.6F, -1.6F}),
            .snow = snowSpray(*penguin.pernoRotazione)};
}

/// Lifts both flippers away from the body, between two angles.
Clip& flap(Clip& clip, const Rig& rig, float low, float high) {
    // The last angle equals the first, so a looped clip has no jump. Slide, with 8 and 20 over 0.2
    // seconds, opens to 20 degrees at 0.1 and is back at 8 at the end.
    const float end = clip.length();
    return clip.turn(rig.flippers.left, {{0, -low}, {end / 2, -high}, {end, -low}})
        .turn(rig.flippers.right, {{0, low}, {end / 2, high}, {end, low}});
}

Clip onItsBelly(const Rig& rig, std::string name, float length) {
    return Clip(std::move(name), length)
        .looping()
        .show(rig.front, {{0, false}})
        .show(rig.back, {{0, true}})
        .move(rig.feet.left, {{0, {0, -0.25F}}})
        .move(rig.feet.right, {{0, {0, -0.25F}}});
}

// The body swells twice in each loop of 2.4 seconds, and the eyes blink once, between 1.5 and
// 1.68.
Clip stand(const Rig& rig) {
    Clip clip("Stand", 2.4F);
    return flap(clip.looping(), rig, 0, 12)
        .squash(rig.body,
                {{0, {1, 1}}, {0.6F, {1.04F, 0.97F}}, {1.2F, {1, 1}}, {1.8F, {1.04F, 0.97F}}, {2.4F, {1, 1}}})
        .squash(rig.eyes, {{1.5F, {1, 1}}, {1.58F, {1.05F, 0.1F}}, {1.68F, {1, 1}}});
}

Action footprint(Node& foot) {
    const Ref<ParticleEmitter> prints =
        particles(foot.child("Prints"), Order::kGround + 1,
                  {.lifetime = 1.4F, .speed = 0, .size = 0.5F, .startColor = Color::hex(0xA9DCEA)});
    // One print is emitted for each step event. It has no speed of its own, so it does not drift.
    return callback(prints, &ParticleEmitter::emit, 1);
}

Clip waddle(const Rig& rig) {
    constexpr float kHalf = kStride / 2;
    constexpr Vec3 kLifted{0, 0.3F};
    constexpr Vec3 kPlanted{0, -0.2F};
    // The prints hang from the pivot and not from the body, which rocks by 10 degrees either way
    // and would swing them along.
    Node& pivot = *rig.body.parent();
    // At 0 the right foot is planted and the left one lifted, and half a stride later, at 0.2
    // seconds, they swap, so each print comes with its planted foot. The right step has a negative
    // x because the body is turned by 180 in the pivot.
    return Clip("Waddle", kStride)
        .looping()
        .turn(rig.body, {{0, -10}, {kHalf, 10}, {kStride, -10}})
        .turn(rig.flippers.left, {{0, -45}, {kHalf, -5}, {kStride, -45}})
        .turn(rig.flippers.right, {{0, 5}, {kHalf, 45}, {kStride, 5}})
        .move(rig.feet.left, {{0, kLifted}, {kHalf, kPlanted}, {kStride, kLifted}})
        .move(rig.feet.right, {{0, kPlanted}, {kHalf, kLifted}, {kStride, kPlanted}})
        .event(0, footprint(pivot.child("Right step").at({-0.55F, 1.3F})))
        .event(kHalf, footprint(pivot.child("Left step").at({0.55F, 1.3F})));
}

Clip slide(const Rig& rig) {
    Clip clip = onItsBelly(rig, "Slide", 0.2F);
    // The lambda keeps its own Ref to the emitter, since the Rig is a local of dress and is gone
    // by the time the clip plays.
    return flap(clip, rig, 8, 20)
        .squash(rig.body, {{0, {0.96F, 1.06F}}})
        .show(rig.wake, {{0, true}})
        .drive(rig.snow, 0, [snow = Ref(rig.snow)](float rate) { snow->setRate(rate); }, {{0, kSnowRate}});
}

Clip sprawl(const Rig& rig) {
    Clip clip = onItsBelly(rig, "Sprawl", 0.7F);
    return flap(clip, rig, 35, 65)
        .turn(rig.feet.left, {{0, -18}, {0.35F, 14}, {0.7F, -18}})
        .turn(rig.feet.right, {{0, -14}, {0.35F, 18}, {0.7F, -14}});
}

// Leaves the front in view, because the frightened face is drawn on it, although Caduta has put
// the penguin in its sliding state.
Clip flail(const Rig& rig) {
    Clip clip("Flail", 0.16F);
    return flap(clip.looping(), rig, 50, 125)
        .show(rig.fright, {{0, true}})
        .turn(rig.body, {{0, -9}, {0.08F, 9}, {0.16F, -9}});
}

}  // namespace

void dress(Pinguino& penguin) {
    const Rig joints = rig(penguin);
    StateMachine& machine = *penguin.node().add<StateMachine>();
    machine.state(stand(joints))
        .state(waddle(joints))
        .state(slide(joints))
        .state(sprawl(joints))
        .state(flail(joints));
    // Needs no mode, so it wins in either state; the other four transitions require that the
    // penguin is not falling.
    machine.transition(StateMachine::kAnyState, "Flail").when(Pose::kIsCadendo);
    // SetStato keeps the two mode flags opposite, so together with stillness exactly one of these
    // four fits at a time. Setting both modes alike would let two of them match, or none.
    const auto enter = [&machine](std::string_view state, const char* mode, bool still) {
        machine.transition(StateMachine::kAnyState, state)
            .when(Pose::kIsCadendo, false)
            .when(mode)
            .when(Pose::kIsFermo, still);
    };
    enter("Stand", Pose::kIsModalitaCamminata, true);
    enter("Waddle", Pose::kIsModalitaCamminata, false);
    enter("Sprawl", Pose::kIsModalitaScivolata, true);
    enter("Slide", Pose::kIsModalitaScivolata, false);
    penguin.animator = machine;
}

}  // namespace brenvale::penguins
