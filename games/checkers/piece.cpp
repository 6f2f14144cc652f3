/*
 * Builds the template of a piece as nested nodes, so that separate animations do not fight over
 * one transform. The root holds the rules and the look, with the particle emitters directly
 * beneath it. The body comes next and carries the image and the capture ring; the image carries
 * the shadow, face and crown. The references set here are what the two components later work
 * through.
 */
#include "app/content/Palette.h"
#include "app/content/kit/DropShadow.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/stage.h"
#include "games/checkers/CheckerLook.h"
#include "games/checkers/Content.h"
#include "games/checkers/parts.h"

namespace brenvale::checkers {
namespace {

// The other layers are counted from this: the ring at 19 lies under the piece at 20, then come the
// eyes at 21, pupils and mouth at 22, and the crown at 23.
constexpr int kImageOrder = 20;
/// The crown sits towards the piece's top edge, clear of its face.
constexpr Vec3 kCrownPlace{0, 0.3F, 0};
constexpr Vec3 kFacePlace{0, -0.02F, 0};

// The pupils hang from the eyes, so squashing the eyes squashes them too. The mouth hangs from the
// face and keeps its shape.
void face(CheckerLook& look, Node& image) {
    look.face = image.child("Face").at(kFacePlace);
    look.eyes = picture(*look.face, art::face, kImageOrder + 1)->node();
    look.pupils = picture(*look.eyes, art::pupils, kImageOrder + 2)->node();
    look.mouth = picture(*look.face, art::smile, kImageOrder + 2, {0, -0.12F});
    look.smile = art::smile;
    look.gasp = art::gasp;
}

// Two nodes, because the swing turns the inner one while the popping works on the outer. The outer
// one is returned, since that is what gets shown and hidden.
Ref<Node> crown(Node& image) {
    Node& crown = image.child("Crown").at(kCrownPlace);
    Node& holder = picture(crown, art::crown, kImageOrder + 3)->node();
    swing(holder, 4, 0.6F);
    popping(crown, {.secondsIn = 0.4F, .springsIn = true});
    return crown;
}

/// A dashed gold ring that turns and breathes round a piece that must capture.
Ref<Node> mustCapture(Node& root) {
    Node& ring = root.child("Must capture");
    Node& dashes = picture(ring, art::mustCapture, kImageOrder - 1)->node();
    // The clip ends as it began, after one full turn and two breaths of 1.5 seconds, so the loop
    // has no visible seam.
    loop(dashes, Clip("Turn", 3)
                     .turn(dashes, {{0, 0}, {3, -360}})
                     .squash(dashes, {{0, {1, 1}},
                                      {0.75F, {1.07F, 1.07F}},
                                      {1.5F, {1, 1}},
                                      {2.25F, {1.07F, 1.07F}},
                                      {3, {1, 1}}}));
    popping(ring, {.secondsIn = 0.25F, .secondsOut = 0.15F, .springsIn = true});
    return ring;
}

// Both emitters hang from the root and not from the body, so the body's scale and sway do not
// reach them, nor does the image's vanishing.
void effects(CheckerLook& look, Node& root) {
    look.dust = particles(root.child("Dust"), Order::kPiece,
                          {.burst = 10,
                           .lifetime = {0.25F, 0.4F},
                           .speed = {1.6F, 2.4F},
                           .size = {0.14F, 0.24F},
                           .drag = 3,
                           .endScale = 0.3F});
    look.crowningStars = particles(root.child("Stars"), Order::kAbove,
                                   {.sprite = art::star,
                                    .rate = 30,
                                    .burst = 10,
                                    .duration = 0.4F,
                                    .speed = {1.5F, 3},
                                    .size = {0.22F, 0.4F},
                                    .spin = {-300, 300},
                                    .drag = 2});
}

}  // namespace

void piece(Node& root) {
    const Ref<PezzoDama> piece = root.add<PezzoDama>();
    piece->coloreRosso = Palette::kRed;
    piece->coloreBlu = Palette::kBlue;
    CheckerLook& look = *root.add<CheckerLook>();
    look.piece = piece;
    look.body = root.child("Body");

    piece->sprite = picture(*look.body, art::piece, kImageOrder);
    Node& image = piece->sprite->node();
    popping(image, {.secondsIn = 0.35F, .secondsOut = 0.25F, .springsIn = true, .springsOut = true});
    // Under the image, so that the shadow pops in and out with it.
    Node& shadow = image.child("Shadow");
    shadow.add<DropShadow>(Vec3{0.05F, -0.07F, 0});
    picture(shadow, art::shadow, Order::kShadow);
    face(look, image);
    piece->corona = crown(image);
    // On the body and not the image, so hiding the image leaves the ring showing; `Muori`
    // therefore dismisses it separately.
    piece->selettore = mustCapture(*look.body);
    effects(look, root);
}

}  // namespace brenvale::checkers
