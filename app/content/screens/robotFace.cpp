/*
 * Builds a face from separate sprites and one clip, a second long, that changes its expression.
 * horn, eye and mouth each add their parts and write tracks into that same clip. The order of the
 * calls is also the order of drawing: the horns come before the head so that they lie behind it,
 * the eyes and the mouth after it.
 */
#include "app/content/screens/robotFace.h"

#include "app/content/Content.h"
#include "app/content/widgets/picture.h"

namespace brenvale::screens {
namespace {

Node& part(UiRect& face, Sprite sprite, Vec2 at) {
    return widgets::picture(face, sprite, Anchor::kCenter, at).node();
}

// `side` is -1 for the left and 1 for the right. The clip's times 0, 0.5 and 1 are the three levels.

void horn(UiRect& face, Clip& mood, float side) {
    Node& node =
        part(face, shared::art::robotHorn, {side * 150, 215}).scaled({side, 1, 1}).turned(side * -14);
    // Offsets count from the place given above. The horn starts 170 lower and 50 nearer the
    // middle, largely behind the head, and has fully risen at 1.
    mood.move(node, {{0.55F, {side * -50, -170, 0}}, {1, {}}});
}

void eye(UiRect& face, Clip& mood, float side) {
    Node& ball = part(face, shared::art::robotEye, {side * 88, 8});
    Node& brow = part(face, shared::art::robotBrow, {side * 90, 84});
    // The brows mirror each other at both ends, but not at 0.5: the right one turns by 12 and
    // rises by 12, while the left lies flat and drops by 22.
    mood.squash(ball, {{0, {1.06F, 1.1F}}, {0.5F, {1, 0.95F}}, {1, {1, 0.82F}}})
        .turn(brow, {{0, side * -7}, {0.5F, side > 0 ? 12.F : 0.F}, {1, side * 22}})
        .move(brow, {{0, {0, 24, 0}}, {0.5F, {0, side > 0 ? 12.F : -22.F, 0}}, {1, {side * -8, -32, 0}}})
        .scale(brow, {{0, 0.7F}, {0.5F, 0.9F}, {1, 1.05F}});
}

void mouth(UiRect& face, Clip& mood) {
    constexpr Vec2 kAt{0, -112};
    constexpr Vec2 kOpen{1, 1};
    constexpr Vec2 kShut{0.8F, 0.15F};
    Node& smile = part(face, shared::art::robotSmile, kAt);
    Node& smirk = part(face, shared::art::robotSmirk, kAt);
    Node& teeth = part(face, shared::art::robotTeeth, kAt);
    // The three mouths share one place and take turns. The smile is squashed nearly flat by 0.33,
    // when the smirk replaces it, and the teeth open from the same flat shape at 0.66. Keep the
    // times of `show` and `squash` equal, or a mouth will vanish or appear half open.
    mood.squash(smile, {{0, kOpen}, {0.33F, kShut}})
        .show(smile, {{0, true}, {0.33F, false}})
        .show(smirk, {{0, false}, {0.33F, true}, {0.66F, false}})
        .show(teeth, {{0, false}, {0.66F, true}})
        .squash(teeth, {{0.66F, kShut}, {1, kOpen}});
}

}  // namespace

ClipPlayer& robotFace(UiRect& stage) {
    UiRect& face = stage.child("Face").pin(Anchor::kCenter, {0, -10}, {});
    Clip mood("Mood", 1);
    for (const float side : {-1.F, 1.F}) horn(face, mood, side);
    part(face, shared::art::robotHead, {0, 30});
    for (const float side : {-1.F, 1.F}) eye(face, mood, side);
    mouth(face, mood);
    mood.turn(face.node(), {{0, 7}, {0.5F, -3}, {1, 0}}).scale(face.node(), {{0, 0.92F}, {1, 1.08F}});

    // The clip is moved into the player, so every track has to be written before this.
    ClipPlayer& player = face.add<ClipPlayer>()->add(std::move(mood));
    player.playsOnEnable = true;
    return player;
}

}  // namespace brenvale::screens
