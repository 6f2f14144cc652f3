#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/FacesBluePlayer.h"
#include "app/content/widgets/WidthLimit.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr Vec2 kScoreSize{112, 290};
/// A score of several digits rests a little narrower than the tab's inside, and its pulse stops there.
constexpr float kWidestScoreAtRest = 78;
constexpr float kWidestScore = 94;
constexpr Vec2 kExitSize{110, 150};
/// From the top or the bottom of the screen to a tab that is placed there.
constexpr float kCornerGap = 50;

/// A place on the left or the right edge; `height` is 0 at the bottom and 1 at the top.
UiRect& place(UiRect& canvas, std::string name, float edge, float height, Vec2 size) {
    const Vec2 inwards{1 - 2 * edge, 1 - 2 * height};
    return canvas.child(std::move(name))
        .pin({edge, height}, scale(inwards, size / 2 + Vec2{0, kCornerGap}), size);
}

/// Twice the size it shows at, since a score rests at half scale.
UiText& score(UiRect& tab, std::string name, float y, Color color) {
    UiRect& slot =
        tab.child(std::move(name))
            .pin(Anchor::kCenter, {-7, y}, {kWidestScoreAtRest / Controller::kScalaPunteggio, 220});
    UiRect& digits = slot.child("Digits").fill();
    digits.node().scaled(Controller::kScalaPunteggio);
    UiText& text = digits.add<UiText>("0", 176, color)->setShrinksToFit();
    slot.add<WidthLimit>(text, kWidestScore);
    return text;
}

void scoreTab(UiRect& canvas, Controller& controller) {
    controller.posizionePunteggioInAlto = place(canvas, "Score at the top", 0, 1, kScoreSize);
    controller.posizionePunteggioInCentro = place(canvas, "Score in the middle", 0, 0.5F, kScoreSize);
    controller.posizionePunteggioInBasso = place(canvas, "Score at the bottom", 0, 0, kScoreSize);

    UiRect& tab = place(canvas, "Score", 0, 0.5F, kScoreSize);
    decoration(tab.child("Tab").fill({0, -8, 0, 0}), shared::art::tab).setSliced();
    picture(tab, shared::art::dot, Anchor::kCenter, {-7, 0}, 0.7F).setColor(Palette::kInk);
    controller.scrittaPuntiROSSO = score(tab, "Red score", -66, Palette::kRed);
    controller.scrittaPuntiBLU = score(tab, "Blue score", 66, Palette::kBlue);
    controller.scrittaPuntiBLU->node().add<FacesBluePlayer>();
    controller.UI_gruppoPunteggio = tab;
}

void exitTab(UiRect& canvas, Controller& controller) {
    controller.posizioneEsciInAlto = place(canvas, "Exit at the top", 1, 1, kExitSize);
    controller.posizioneEsciInCentro = place(canvas, "Exit in the middle", 1, 0.5F, kExitSize);
    controller.posizioneEsciInBasso = place(canvas, "Exit at the bottom", 1, 0, kExitSize);

    UiRect& group = place(canvas, "Exit", 1, 0.5F, kExitSize);
    UiRect& button =
        group.child("Exit button").setPivot(Anchor::kRight).fill();  // It shrinks towards the edge.
    button.add<Graphic>();
    // As tall as its picture: a squeezed middle slice would blur into a seam.
    UiRect& tab = button.child("Tab").fill({6, -9, 0, -1});
    tab.node().scaled({-1, 1, 1});
    decoration(tab, shared::art::tab).setSliced();
    picture(button, shared::art::iconClose, Anchor::kCenter, {12, 0}, 0.85F);
    tappable(button, callback(controller, &Controller::ChiudiScena));
    controller.UI_gruppoUscita = group;
}

}  // namespace

void matchDisplay(UiRect& canvas, Controller& controller) {
    turnMarkers(canvas, controller);
    exitTab(canvas, controller);
    victoryBanners(canvas, controller);
    scoreTab(canvas, controller);  // The final score stays in view.
    controller.UI = canvas.node().hidden();
}

}  // namespace brenvale::screens
