/*
 * Builds the angler of one side, a cat with its rod, around the rod's tip. The node is placed at
 * the tip and turned for its side, so the same local measures serve both sides. The helpers hang
 * the stars, the cat and the tackle on it, and the parts that must be reached later, such as the
 * face, the pole and the crank, are stored in the Angler component.
 */
#include "app/content/Content.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/fishing/Angler.h"
#include "games/fishing/Content.h"
#include "games/fishing/layout.h"
#include "games/fishing/parts.h"

namespace brenvale::fishing {
namespace {

// From the rod's tip.
constexpr Vec3 kFeet{-1.45F, -3.45F};
constexpr Vec3 kReel{-0.08F, -2.2F};

void cat(Node& node, Angler& angler, Giocatore side) {
    Node& feet = node.child("Feet").at(kFeet);
    // The orders build up from here: shadow 28, tail 29, body 30, face 31, pole 32, grip 33, crank
    // 34. The rod is thus drawn over the cat.
    picture(feet, shared::art::roundShadow, Depth::kAngler - 2, {0.1F, 0.1F})->node().scaled({1.1F, 0.4F, 1});
    Node& body = picture(feet, bySide(side, art::catRed, art::catBlue), Depth::kAngler)->node();
    Node& tail =
        picture(body, bySide(side, art::catTailRed, art::catTailBlue), Depth::kAngler - 1, {-0.5F, 0.45F})
            ->node();
    // The first and last keys are both -10, so the loop closes without a jump.
    loop(tail, Clip("Swish", 1.8F).turn(tail, {{0, -10}, {0.9F, 16}, {1.8F, -10}}));
    angler.body = body;
    // Face and tail hang on the body and move with it, while the shadow hangs on the feet.
    angler.face = picture(body, art::faceCalm, Depth::kAngler + 1, {0, 1.75F});
}

void tackle(Node& node, Angler& angler, Giocatore side) {
    const auto stroke = [&node](Color color, float width) -> Ref<LineRenderer> {
        return node.child("Pole")
            .add<LineRenderer>()
            ->setWorldSpace(false)
            .setColor(color)
            .setWidths(width, width - 0.07F)
            .setOrder(Depth::kAngler + 2);
    };
    // The ink is the rim of the pole: (0.3 - 0.13) / 2 = 0.085 on each side. Both strokes narrow
    // by 0.07, so the rim is as wide at the thin end.
    angler.pole = {stroke(Palette::kInk, 0.3F), stroke(Palette::kSun, 0.13F)};
    picture(node, bySide(side, art::gripRed, art::gripBlue), Depth::kAngler + 3, Angler::kGrip);
    angler.crank = picture(node, art::crank, Depth::kAngler + 4, kReel)->node();
}

Ref<ParticleEmitter> stars(Node& node) {
    // Two units above the feet, at y = -1.45 from the tip, and one order behind the body.
    return particles(node.child("Stars").at(kFeet + Vec3{0, 2}), Depth::kAngler - 1,
                     {.sprite = art::sparkle,
                      .burst = 8,
                      .speed = {5, 8},
                      .size = {0.4F, 0.65F},
                      .spin = {-200, 200},
                      .drag = 3.5F,
                      .endScale = 0.5F});
}

}  // namespace

void angler(Node& root, CannaDaPesca& rod) {
    // The tip and the side are read here, so the rod must have both before this call.
    Node& node = root.child("Angler").at(rod.Punta()).turned(uprightFor(rod.giocatore));
    Angler& look = *node.add<Angler>();
    look.rod = rod;
    look.cheer = stars(node);
    cat(node, look, rod.giocatore);
    tackle(node, look, rod.giocatore);
}

}  // namespace brenvale::fishing
