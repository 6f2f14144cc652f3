/*
 * Builds the publisher's list of other games as a tree with its own canvas, and wires it to a
 * MoreGames component. moreGamesPanel adds that component first, because list and header fill in
 * its fields and bind its methods. The list hands over one card, built by appCard, as the model
 * for the others. The sheet's entrance reports its end to Comparso, and the header's round button
 * calls ChiudiMoreGames.
 */
#include "app/content/CanvasOrder.h"
#include "app/content/Content.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"
#include "app/content/widgets/videoFrame.h"
#include "app/services/ApriLinkUrl.h"
#include "app/services/MoreGames.h"
#include "app/services/SchedaMoreGames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kHeaderHeight = 230;
// Down the card, the video ends at 36 + 526 = 562 and the foot starts at 790 - 44 - 170 = 576, so
// 14 are left between them.
constexpr Vec2 kCardSize{992, 790};
constexpr float kGap = 40;

/// Its pivot is on its top edge.
void appCard(Node& node) {
    UiRect& rect = node.add<UiRect>()->setPivot(Anchor::kTop).pin(Anchor::kTop, {0, -kGap}, kCardSize);
    panelFrame(rect, Color::white());
    SchedaMoreGames& card = *node.add<SchedaMoreGames>();
    card.videoStreaming = videoFrame(rect.child("Video").alongTop(526, 36, 36), Color::white());
    // Playback depends on the two limits set in list, so the frame must not start by itself.
    card.videoStreaming->onStart = false;
    card.videoPlayer = card.videoStreaming->videoPlayer;
    card.rawImage = card.videoStreaming->rawImage;

    UiRect& foot = rect.child("Foot").alongBottom(170, 44, 44);
    card.scrittaTitolo = foot.child("Title").fill({12, 20, 350, 0}).add<UiText>("", 76, Palette::kInk);
    card.scrittaTitolo->setAlign(TextAlign::Left).setShrinksToFit().setMarkup(false);
    // The button is centred 165 from the right edge, half its width, so it ends flush with the
    // foot. The title's right margin of 350 clears it by 20.
    UiRect& button = foot.child("Get the app").pin(Anchor::kRight, {-165, 0}, {330, 170});
    card.scriptLinkUrl = button.add<ApriLinkUrl>();
    chunkyButton(button, StringaTradotta::Di("Get it", "Scarica"), Palette::kLeaf,
                 callback(card.scriptLinkUrl, &ApriLinkUrl::ApriLink));
}

void list(UiRect& view, MoreGames& panel) {
    view.add<Image>(Palette::kCream);
    view.add<RectMask>();
    UiRect& content = view.child("Apps").setPivot(Anchor::kTop).alongTop(0);
    view.add<ScrollView>(content);
    panel.gapTraSchede = kGap;
    panel.contenutoScrollRect = content;
    panel.containerSchede = content.node();
    panel.modelloScheda = content.node().child("App card", appCard);
    // A video plays while about half of it is in view.
    panel.limiteVideoAlto = view.child("Upper video limit").pin(Anchor::kTop, {0, 300}, {}).node();
    // Each limit lies 300 above its edge of the window, and a card is placed by its top. The
    // middle of the video is 36 + 263 = 299 below that top, so it crosses the window's edge almost
    // exactly when the card's top crosses the limit. Change the video's place or height and the
    // 300 must follow.
    panel.limiteVideoBasso = view.child("Lower video limit").pin(Anchor::kBottom, {0, 300}, {}).node();
}

void header(UiRect& bar, MoreGames& panel) {
    bar.add<Image>(Palette::kPlum);
    ruleBelow(bar);
    roundButton(bar, "Close more games", Anchor::kLeft, {112, 6}, shared::art::iconBack,
                callback(panel, &MoreGames::ChiudiMoreGames));
    outlinedLabel(bar.child("Title").fill({220, 14, 220, 0}),
                  StringaTradotta::Di("More games", "Altri giochi"), 104);
}

}  // namespace

void moreGamesPanel(Node& root) {
    MoreGames& panel = *root.add<MoreGames>();
    panel.listaGiochi = GiocoMoreGames::DelPublisher();
    UiRect& screen = root.add<Canvas>(CanvasOrder::kPopUps)->rect();
    screen.child("Blocker").add<Graphic>();  // The menu takes no touches while the panel slides over it.

    UiRect& sheet = screen.child("More games panel");
    panel.transizione = slides(sheet);
    panel.transizione->onEnabled = true;
    panel.transizione->animazioneEntrata.eventoAnimazioneFinita.evento.bind(panel, &MoreGames::Comparso);
    list(sheet.child("App list").fill({0, 0, 0, kHeaderHeight}), panel);
    header(sheet.child("Header").alongTop(kHeaderHeight), panel);
    decoration(sheet.child("Edge").stretch(Anchor::kBottomLeft, Anchor::kTopLeft, {-kOutline, 0, 0, 0}), {},
               Palette::kInk);
}

}  // namespace brenvale::screens
