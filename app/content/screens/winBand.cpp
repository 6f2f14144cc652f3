/*
 * Builds the strip that counts both players' wins: a red half and a blue half, a face and a number
 * on either side, a line down the middle and a badge over it. The pieces are made as children of
 * the given band. A FasciaPunteggi on the band receives the faces and the numbers and is then
 * handed to the controller, so later updates go through it and not through this code.
 */
#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"
#include "app/shell/FasciaPunteggi.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

// Blue uses the negated value, which puts both faces equally far in from their own edge.
constexpr float kFaceInset = 120;

/// A player's face on a cream disc, which sets it off from its own colour.
Node& portrait(UiRect& band, Sprite face, Vec2 anchor, float x) {
    Image& disc = picture(band, shared::art::disc, anchor, {x, -4}, 0.58F).setColor(Palette::kCream);
    // The face hangs from the disc, so placing or hiding the returned disc takes the face along.
    picture(disc.rect(), face, Anchor::kCenter, {}, 0.56F);
    return disc.node();
}

// The number starts at "0" and shrinks to fit, so a long count stays between the margins.
Ref<UiText> count(UiRect& half, Margins margins) {
    return half.child("Wins").fill(margins).add<UiText>("0", 124)->setShrinksToFit();
}

}  // namespace

void winBand(UiRect& band, Controller& controller) {
    // Red ends and blue begins at the band's centre line, so the halves meet whatever its width.
    UiRect& red = band.child("Red").stretch(Anchor::kBottomLeft, Anchor::kTop);
    UiRect& blue = band.child("Blue").stretch(Anchor::kBottom, Anchor::kTopRight);
    red.add<Image>(Palette::kRed);
    blue.add<Image>(Palette::kBlue);
    ruleAbove(band);
    // Both anchors lie on the centre line, which gives no width of its own. The negative side
    // margins add half an outline each way, for a line kOutline wide.
    decoration(
        band.child("Divider").stretch(Anchor::kBottom, Anchor::kTop, {-kOutline / 2, 0, -kOutline / 2, 0}),
        {}, Palette::kInk);

    FasciaPunteggi& tally = *band.add<FasciaPunteggi>();
    tally.controller = controller;
    tally.immagineGiocatoreRosso = portrait(band, shared::art::buddyRed, Anchor::kLeft, kFaceInset);
    tally.immagineGiocatoreBlu = portrait(band, shared::art::buddyBlue, Anchor::kRight, -kFaceInset);
    // The wide margin of 200 lies on the outer side, where the face is, so blue's margins are
    // red's mirrored.
    tally.scrittaPuntiRosso = count(red, {200, 0, 80, 8});
    tally.scrittaPuntiBlu = count(blue, {80, 0, 200, 8});
    controller.fasciaPunteggi = tally;

    Image& badge =
        picture(band, shared::art::roundButton, Anchor::kCenter, {0, -4}).setColor(Palette::kCream);
    badge.rect().child("Text").add<UiText>("VS", 60, Palette::kInk);
}

}  // namespace brenvale::screens
