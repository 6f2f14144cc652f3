/*
 * Builds a dancer from jointed pictures and animates it with three clips: rest, dance and flinch.
 * The joints come first, because the clips are bound to their nodes. Tables of poses, one a beat,
 * become keys for each joint, and a state machine then switches between the clips on the triggers
 * in Pose. Along the way the pieces to be tinted are collected in the dancer's spriteDaColorare;
 * their colour is not set here.
 */
#include <array>
#include <span>

#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/render/SortingGroup.h"
#include "games/dance/Content.h"
#include "games/dance/layout.h"
#include "games/dance/parts.h"

namespace brenvale::dance {

namespace {

struct Limb {
    Node& upper;
    Node& lower;
};

/// Left and right are as the dancer's own player sees them.
struct Rig {
    Node& hips;
    Node& torso;
    Node& head;
    Node& eyes;
    Node& grin;
    Node& splat;
    Limb leftArm;
    Limb rightArm;
    Limb leftLeg;
    Limb rightLeg;
};

/// Degrees away from the body at a limb's two joints; 0 hangs straight down.
struct Bend {
    float upper;
    float lower;
};

struct Step {
    /// How far the hips swing to the right, in world units. The chest and the head lean to match.
    float sway;
    Bend leftArm;
    Bend rightArm;
};

// The lower joint is a child of the upper, so the two angles add up: 58 and -96 leave the forearm
// at -38, pointing back in to the hip, while 140 and 15 raise it to 155, nearly straight up.
constexpr Bend kOnHip{58, -96};
constexpr Bend kSky{140, 15};
constexpr Bend kDown{32, 8};
constexpr Bend kFlex{75, 95};
constexpr Bend kLow{35, 40};
constexpr Bend kLoose{16, -8};

/// One pose a beat.
constexpr auto kRoutine = std::to_array<Step>({
    {-0.3F, kOnHip, kSky},
    {0.3F, kOnHip, kDown},
    {-0.3F, kOnHip, kSky},
    {0.3F, kOnHip, kDown},
    {-0.3F, kDown, kOnHip},
    {0.3F, kSky, kOnHip},
    {-0.3F, kDown, kOnHip},
    {0.3F, kSky, kOnHip},
    {-0.25F, kFlex, kLow},
    {0.25F, kLow, kFlex},
    {-0.25F, kFlex, kLow},
    {0.25F, kLow, kFlex},
    {-0.15F, kSky, kSky},
    {0.15F, kFlex, kFlex},
    {-0.15F, kSky, kSky},
    {0.15F, kOnHip, kOnHip},
});
constexpr auto kWaiting = std::to_array<Step>({{-0.1F, kOnHip, kLoose}, {0.1F, kOnHip, kLoose}});

// Only pieces made here join the list to be tinted; the head, shirt, hands and shoes go straight
// to picture. The returned node is the parent for whatever hangs from this joint.
Node& cloth(GiocatoreDiscoDance& dancer, Node& parent, Sprite sprite, int order, Vec2 joint,
            bool mirrored = false) {
    dancer.spriteDaColorare.emplace_back(picture(parent, sprite, order, joint)->setFlipX(mirrored));
    return dancer.spriteDaColorare.back()->node();
}

/// `way` is -1 for a left limb and 1 for a right one, which the pictures show.
Limb arm(GiocatoreDiscoDance& dancer, Node& torso, float way) {
    Node& upper = cloth(dancer, torso, art::upperArm, 3, {0.52F * way, 1.02F});
    // Order 10 lets the forearm pass in front of the head and face, while the upper arm, at 3,
    // stays behind the jacket at 4.
    Node& lower = cloth(dancer, upper, art::forearm, 10, {0, -0.66F});
    picture(lower, art::hand, 9, {0, -0.68F})->setFlipX(way < 0);
    return {upper, lower};
}

Limb leg(GiocatoreDiscoDance& dancer, Node& hips, float way) {
    Node& upper = cloth(dancer, hips, art::thigh, 1, {0.27F * way, 0});
    Node& lower = cloth(dancer, upper, art::flare, 2, {0, -0.72F}, way < 0);
    picture(lower, art::shoe, 0, {0, -0.92F})->setFlipX(way < 0);
    return {upper, lower};
}

Rig rig(GiocatoreDiscoDance& dancer) {
    Node& hips = dancer.node().child("Hips").at({0, 1.9F});
    // The body sorts as one piece, so the orders 0 to 10 of its parts matter only among
    // themselves.
    hips.add<SortingGroup>(Order::kPiece + 2);
    Node& torso = cloth(dancer, hips, art::jacket, 4, {});
    picture(torso, art::shirt, 5);
    Node& head = picture(torso, bySide(dancer.giocatore, art::headRed, art::headBlue), 6, {0, 1.25F})->node();
    return {.hips = hips,
            .torso = torso,
            .head = head,
            .eyes = picture(head, art::eyes, 7, {0, 0.78F})->node(),
            .grin = picture(head, art::grin, 7, {0, 0.36F})->node(),
            .splat = picture(head, art::splat, 8, {0, 0.7F})->node().hidden(),
            .leftArm = arm(dancer, torso, -1),
            .rightArm = arm(dancer, torso, 1),
            .leftLeg = leg(dancer, hips, -1),
            .rightLeg = leg(dancer, hips, 1)};
}

/// Keys that land on each pose in turn, hold it for a moment and come back to the first.
template <class Read>
Clip::Keys<float> eachBeat(std::span<const Step> poses, Read read) {
    // A beat is about 0.47 s, so a pose reached at 0 is held until 0.14 and then blends into the
    // next one.
    constexpr float kHold = 0.3F * kBeat;
    Clip::Keys<float> keys;
    float time = 0;
    for (const Step& pose : poses) {
        keys.push_back({time, read(pose)});
        keys.push_back({time + kHold, read(pose)});
        time += kBeat;
    }
    // The first pose returns exactly at the clip's length, so the loop closes without a jump.
    // Reading front() means that the table must not be empty.
    keys.push_back({time, read(poses.front())});
    return keys;
}

/// The hips dip on each beat and rise between two.
Clip::Keys<Vec3> bounce(std::span<const Step> poses, float height) {
    Clip::Keys<Vec3> keys;
    float time = 0;
    for (const Step& pose : poses) {
        // Each pose gives a low key on the beat and a high one half a beat later, with half the
        // sway. For a sway of -0.3 and a height of 0.1 that is (-0.3, -0.1), then (-0.15, 0.1).
        keys.push_back({time, {pose.sway, -height}});
        keys.push_back({time + kBeat / 2, {pose.sway / 2, height}});
        time += kBeat;
    }
    keys.push_back({time, {poses.front().sway, -height}});
    return keys;
}

Clip moves(const Rig& rig, std::string name, std::span<const Step> poses, float hop) {
    // The length follows the table: the routine's 16 poses last 7.5 s, and the two waiting poses
    // 0.94 s.
    Clip clip(std::move(name), kBeat * static_cast<float>(poses.size()));
    const auto turn = [&](Node& joint, auto read) { clip.turn(joint, eachBeat(poses, read)); };
    turn(rig.torso, [](const Step& pose) { return 36 * pose.sway; });
    // The head hangs from the torso, so at a sway of 0.3 its -18 degrees outweigh the chest's 10.8
    // and leave it tilted 7.2 the other way.
    turn(rig.head, [](const Step& pose) { return -60 * pose.sway; });
    // A Bend is measured away from the body, so the left arm takes the negative angle and the
    // right arm the positive one.
    turn(rig.leftArm.upper, [](const Step& pose) { return -pose.leftArm.upper; });
    turn(rig.leftArm.lower, [](const Step& pose) { return -pose.leftArm.lower; });
    turn(rig.rightArm.upper, [](const Step& pose) { return pose.rightArm.upper; });
    turn(rig.rightArm.lower, [](const Step& pose) { return pose.rightArm.lower; });
    // The knee bends on the side that the hips swing to.
    turn(rig.leftLeg.upper, [](const Step& pose) { return -20 + 12 * pose.sway; });
    // At a sway of 0.3 the left knee comes to 0.4 degrees, almost straight, and the right one to
    // -37.6. At -0.3 they trade places, with 37.6 on the left and -0.4 on the right.
    turn(rig.leftLeg.lower, [](const Step& pose) { return 19 - 62 * pose.sway; });
    turn(rig.rightLeg.upper, [](const Step& pose) { return 20 + 12 * pose.sway; });
    turn(rig.rightLeg.lower, [](const Step& pose) { return -19 - 62 * pose.sway; });
    // One blink a loop, starting half way through; its 0.16 s fit even in the short waiting clip.
    const float blink = clip.length() / 2;
    return clip.looping()
        .move(rig.hips, bounce(poses, hop))
        .squash(rig.eyes, {{blink, {1, 1}}, {blink + 0.07F, {1, 0.1F}}, {blink + 0.16F, {1, 1}}});
}

Action pulp(Node& face) {
    const Ref<ParticleEmitter> drops = particles(face, Order::kAbove,
                                                 {.sprite = art::pulp,
                                                  .burst = 9,
                                                  .speed = {4, 9},
                                                  .size = {0.3F, 0.55F},
                                                  .angle = {0, 360},
                                                  .drag = 4,
                                                  .endScale = 0.5F});
    return callback(drops, &ParticleEmitter::play);
}

Clip flinch(const Rig& rig, Node& face) {
    // The struck pose is complete at time 0, so the only lead-in is the short fade of the
    // transition to this clip.
    return Clip("Flinch", kBeat)
        .event(0, pulp(face))
        .show(rig.splat, {{0, true}})
        .show(rig.eyes, {{0, false}})
        .show(rig.grin, {{0, false}})
        .squash(rig.head, {{0, {1.25F, 0.8F}}, {0.12F, {0.92F, 1.1F}}, {0.25F, {1, 1}}})
        .turn(rig.torso, {{0, 14}, {0.2F, -9}, {kBeat, 4}})
        .turn(rig.leftArm.upper, {{0, -115}, {0.2F, -70}, {kBeat, -100}})
        .turn(rig.rightArm.upper, {{0, 70}, {0.2F, 115}, {kBeat, 80}})
        .turn(rig.leftArm.lower, {{0, -50}})
        .turn(rig.rightArm.lower, {{0, 50}})
        .turn(rig.leftLeg.upper, {{0, -10}})
        .turn(rig.rightLeg.upper, {{0, 65}, {kBeat, 25}})
        .turn(rig.rightLeg.lower, {{0, -60}, {kBeat, -25}});
}

}  // namespace

// The dancer's side must be set before this call, because the picture of the head is chosen by it.
void dress(GiocatoreDiscoDance& dancer) {
    Node& node = dancer.node();
    picture(node, art::spotlight, Order::kGround + 1);
    const Rig joints = rig(dancer);
    // This hangs from the dancer's own node and not from the head, so the tomato's target and the
    // burst of pulp stay put while the body sways.
    dancer.puntoArrivoPomodoro = node.child("Face").at({0, 3.85F});

    StateMachine& machine = *node.add<StateMachine>();
    machine.state(moves(joints, "Idle", kWaiting, 0.03F))
        .state(moves(joints, "Dance", kRoutine, 0.1F))
        .state(flinch(joints, *dancer.puntoArrivoPomodoro));
    machine.transition(StateMachine::kAnyState, "Flinch").on(Pose::kPrendiVerdura).fade(0.03F);
    machine.transition(StateMachine::kAnyState, "Dance").on(Pose::kBalla);
    machine.transition(StateMachine::kAnyState, "Idle").on(Pose::kSetIdle).fade(0.3F);
    // Both ways out open when the flinch ends. The one with a condition is listed before the one
    // without, which would fit whether or not the flag is set.
    machine.transition("Flinch", "Idle").atEnd().when(Pose::kIsIdle);
    machine.transition("Flinch", "Dance").atEnd();
    dancer.animatorBallerino = machine;
}

}  // namespace brenvale::dance
