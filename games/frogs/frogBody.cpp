/*
 * Draws the frog and animates it. `dress` has `rig` build the pictures under a Body node, makes
 * the sitting and jumping clips from those joints, and gives the frog a state machine that its
 * `Pose` triggers drive. The clips move only Body and what hangs from it, which leaves the frog's
 * own node free for its spin and its path through the air.
 */
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/render/SortingGroup.h"
#include "games/frogs/Content.h"
#include "games/frogs/layout.h"
#include "games/frogs/parts.h"

namespace brenvale::frogs {
namespace {

/// Seconds of one breath while sitting.
constexpr float kBreath = 2.6F;
/// The jump clip is a second long, and plays at the speed that fits it into the jump.
constexpr float kJump = 1;

struct Pair {
    Node& left;
    Node& right;
};

/// The joints, with the head towards +y.
struct Rig {
    Node& body;
    Node& eyes;
    Node& lids;
    Pair legs;
    Pair arms;
};

/// The pictures are of the right limb.
Pair limbs(Rana& frog, Node& body, Sprite sprite, Vec2 joint, int order) {
    // `joint` is the right limb's, so {0.4, 0.25} puts the left one at {-0.4, 0.25}, with its
    // picture flipped to match.
    const Ref<SpriteRenderer> left = picture(body, sprite, order, {-joint.x, joint.y});
    left->setFlipX(true);
    const Ref<SpriteRenderer> right = picture(body, sprite, order, joint);
    frog.partiDaColorare.push_back(left);
    frog.partiDaColorare.push_back(right);
    return {left->node(), right->node()};
}

Rig rig(Rana& frog) {
    Node& body = frog.node().child("Body");
    // The orders from -2 to 3 below count only within this group, so two frogs that overlap don't
    // mix their limbs. The shadow hangs from the frog's node, outside the group and untouched by
    // Body's squash.
    body.add<SortingGroup>(Order::kPiece);
    shapedShadow(frog.node(), art::frogShape, {0.25F, -0.3F});
    const Pair legs = limbs(frog, body, art::frogLeg, {0.32F, -0.3F}, -2);
    const Pair arms = limbs(frog, body, art::frogArm, {0.4F, 0.25F}, -1);
    frog.partiDaColorare.push_back(picture(body, art::frogBody));
    picture(body, art::frogMouth, 1, {0, 0.62F});
    Node& eyes = picture(body, art::frogEyes, 2, {0, 0.45F})->node();
    // At the same joint as the eyes and one order above, so that showing the lids shuts the eyes.
    Node& lids = picture(body, art::frogLids, 3, {0, 0.45F})->node().hidden();
    return {.body = body, .eyes = eyes, .lids = lids, .legs = legs, .arms = arms};
}

Clip sit(const Rig& rig) {
    // One blink of 0.12 seconds in each breath. The first and last keys agree, so the loop has no
    // visible seam.
    return Clip("Sit", kBreath)
        .looping()
        .squash(rig.body, {{0, {1, 1}}, {kBreath / 2, {1.05F, 0.98F}}, {kBreath, {1, 1}}})
        .show(rig.lids, {{0, false}, {1.9F, true}, {2.02F, false}});
}

/// Up and out, legs thrown back, and down again with the forelegs reaching for the leaf.
Clip jump(const Rig& rig) {
    constexpr Vec3 kKicked{0, -0.35F};
    // Left and right turn by opposite signs, as the limbs mirror each other. The turns, moves and
    // scales end at rest, ready for the fade into "Sit". The lids' single key matters when a tap
    // comes in mid-blink: without it the frog could fly with its eyes shut.
    return Clip("Jump", kJump)
        .scale(rig.body, {{0, 1}, {0.45F, 1.4F}, {kJump, 1}})
        .squash(rig.body,
                {{0, {0.9F, 1.15F}}, {0.4F, {0.92F, 1.12F}}, {0.85F, {1.08F, 0.92F}}, {kJump, {1, 1}}})
        .turn(rig.legs.left, {{0, 0}, {0.15F, -40}, {0.75F, -40}, {kJump, 0}})
        .turn(rig.legs.right, {{0, 0}, {0.15F, 40}, {0.75F, 40}, {kJump, 0}})
        .move(rig.legs.left, {{0, {}}, {0.15F, kKicked}, {0.75F, kKicked}, {kJump, {}}})
        .move(rig.legs.right, {{0, {}}, {0.15F, kKicked}, {0.75F, kKicked}, {kJump, {}}})
        .turn(rig.arms.left, {{0, 0}, {0.3F, -25}, {0.8F, 10}, {kJump, 0}})
        .turn(rig.arms.right, {{0, 0}, {0.3F, 25}, {0.8F, -10}, {kJump, 0}})
        .show(rig.lids, {{0, false}});
}

}  // namespace

void dress(Rana& frog) {
    const Rig joints = rig(frog);
    StateMachine& machine = *frog.node().add<StateMachine>();
    machine.state(sit(joints)).state(jump(joints));
    // From any state, so a frog that is knocked on while still fading back to "Sit" starts its
    // jump at once.
    machine.transition(StateMachine::kAnyState, "Jump").on(Pose::kSalta).fade(0.05F);
    machine.transition("Jump", "Sit").on(Pose::kAtterra).fade(0.1F);
    frog.animator = machine;
}

}  // namespace brenvale::frogs
