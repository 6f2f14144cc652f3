/*
 * Builds the roller's pictures, the mouse that pushes it and their looping clips under the figure
 * node. dress calls nap and mouse, which also fill in the renderers and the base material that
 * RulloPittura::Inizializza later uses, so it has to run before that. The clips that go through
 * paced follow the roller's spin, while the head's Fidget runs on its own.
 */
#include <cmath>

#include "app/content/kit/loops.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/render/SortingGroup.h"
#include "games/paint/Content.h"
#include "games/paint/Pace.h"
#include "games/paint/parts.h"

namespace brenvale::paint {
namespace {

/// Seconds for two steps, and for half a turn of the roller.
constexpr float kStride = 0.3F;
constexpr float kNapRadius = 0.22F;
constexpr int kTuftRows = 3;

/// A row of tufts comes up at the back of the roller, and goes under at the front.
void rollTufts(Clip& clip, Node& tufts) {
    constexpr int kKeys = 4;
    for (int row = 0; row < kTuftRows; ++row) {
        Clip::Keys<Vec3> places;
        Clip::Keys<Vec2> heights;
        for (int key = 0; key <= kKeys; ++key) {
            const float share = static_cast<float>(key) / kKeys;
            // Each row covers a third of the half circle per loop and ends where the next row
            // began, so the restart doesn't show. Row 1 at key 2 has a turn of 1.5 / 3 of pi: y is
            // 0 and the height full, while row 0 begins at y -0.22 with height 0.
            const float turn = (static_cast<float>(row) + share) / kTuftRows * kPi;
            places.push_back({share * clip.length(), {0, -kNapRadius * std::cos(turn)}});
            heights.push_back({share * clip.length(), {1, std::abs(std::sin(turn))}});
        }
        Node& node = picture(tufts, art::tufts, 2)->node();
        clip.move(node, places, Ease::Linear).squash(node, heights, Ease::Linear);
    }
}

void paced(Node& node, RulloPittura& roller, Clip clip) {
    loop(node, std::move(clip));
    // Pace takes the ClipPlayer of the node that it sits on, so it must share the node with the
    // loop.
    node.add<Pace>(roller);
}

void nap(RulloPittura& roller, Node& tool) {
    picture(tool, art::frame, 0);
    roller.meshTextureRullo = picture(tool, bySide(roller.giocatore, art::napRed, art::napBlue), 1);
    roller.materialeRulloBase = Material::unlit();
    Clip spin("Spin", kStride / 2);
    rollTufts(spin, tool);
    paced(tool, roller, std::move(spin));
}

/// It blinks, sniffs and swishes its tail, also when it stands still.
Node& head(Node& mouse, Giocatore side) {
    constexpr float kPeriod = 2.4F;
    Node& tail = picture(mouse, art::tail, 2, {0, -2})->node();
    Node& head = picture(mouse, art::head, 6, {0, -1.25F})->node();
    Node& eyes = picture(head, art::eyes, 7, {0, 0.12F})->node();
    Node& nose = picture(head, art::nose, 7, {0, 0.5F})->node();
    // The two mice blink a second apart, at 0.7 s and 1.7 s of the 2.4 s loop.
    const float blink = bySide(side, 0.7F, 1.7F);
    loop(head, Clip("Fidget", kPeriod)
                   .squash(eyes, {{blink, {1, 1}}, {blink + 0.08F, {1, 0.1F}}, {blink + 0.18F, {1, 1}}})
                   .turn(nose, {{0, 0}, {0.1F, 10}, {0.2F, -10}, {0.3F, 10}, {0.4F, 0}})
                   .turn(tail, {{0, -22}, {0.6F, 22}, {1.2F, -22}, {1.8F, 22}, {kPeriod, -22}}));
    return head;
}

void mouse(RulloPittura& roller, Node& node) {
    constexpr float kHalf = kStride / 2;
    constexpr Vec3 kStep{0, 0.16F};
    Node& left = picture(node, art::foot, 2, {-0.3F, -1.98F})->node();
    Node& right = picture(node, art::foot, 2, {0.3F, -1.98F})->node();
    picture(node, art::arms, 3, {0, -1.1F});
    roller.spriteRullo = picture(node, art::overalls, 4, {0, -1.7F});
    Node& body = roller.spriteRullo->node();
    picture(body, art::braces, 5);
    // The feet trade places every half stride, and each track ends on its first key, so the loop
    // has no jump.
    paced(node, roller,
          Clip("Run", kStride)
              .move(left, {{0, kStep}, {kHalf, -kStep}, {kStride, kStep}})
              .move(right, {{0, -kStep}, {kHalf, kStep}, {kStride, -kStep}})
              .turn(body, {{0, -9}, {kHalf, 9}, {kStride, -9}})
              .turn(head(node, roller.giocatore), {{0, 5}, {kHalf, -5}, {kStride, 5}}));
}

}  // namespace

void dress(RulloPittura& roller, Node& figure) {
    shapedShadow(figure, art::shadow, {0.07F, -0.14F});
    Node& pictures = figure.child("Painter");
    // The small orders used in nap and mouse sort within this group, which as a whole takes the
    // place kPiece.
    pictures.add<SortingGroup>(Order::kPiece);
    nap(roller, pictures.child("Tool"));
    mouse(roller, pictures.child("Mouse"));
}

}  // namespace brenvale::paint
