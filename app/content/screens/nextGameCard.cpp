/*
 * Builds the card that shows how far downloads have brought the next game, and connects it to a
 * NewGameComing component. A ScaricaValoreInternet beside it fetches the number of downloads
 * needed and reports success to the component. The progress block and the notice that the goal is
 * reached take nearly the same strip at the bottom, and the component holds the node of each.
 */
#include "app/content/Content.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/progressBar.h"
#include "app/services/NewGameComing.h"
#include "app/services/ScaricaValoreInternet.h"
#include "app/services/TestoNumerico.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

void heading(UiRect& rect) {
    picture(rect, shared::art::present, Anchor::kLeft, {110, 0}, 0.75F);
    label(rect.child("Title").fill({260, 100, 0, 20}),
          StringaTradotta::Di("The next game", "Il prossimo gioco"), 80)
        .setAlign(TextAlign::Left);
    paragraph(rect.child("Hint").fill({260, 0, 0, 130}),
              StringaTradotta::Di("Downloads bring it closer!", "Ogni download lo avvicina!"), 50)
        .setAlign(TextAlign::Left, TextVerticalAlign::Top);
}

void progress(UiRect& block, NewGameComing& card) {
    // The block's node is kept as well as the slider, so that the bar and its two numbers can be
    // switched together.
    card.blocco_barraDownload = block.node();
    card.sliderBarraDownload = progressBar(block.child("Bar").alongTop(64), Palette::kLeaf);
    // The two numbers meet in the middle of the block: this one ends there, and the next starts 6
    // further on with its own slash, so they read as one, such as 120 /500. The 70 at the top
    // leaves room for the bar's 64 and a gap of 6.
    UiRect& count = block.child("Count").stretch(Anchor::kBottomLeft, Anchor::kTop, {0, 0, 0, 70});
    card.scrittaDownloadAttuali = count.add<UiText>("", 58, Palette::kInk)->setAlign(TextAlign::Right);
    UiRect& needed = block.child("Needed").stretch(Anchor::kBottom, Anchor::kTopRight, {6, 0, 0, 70});
    // The text is made once, from the value the field holds now. A number fetched later does not
    // reach it until the label is written again.
    card.scrittaDownloadNecessari = needed
                                        .add<UiText>("/" + TestoNumerico::ConMigliaia(card.downloadNecessari),
                                                     58, lerp(Palette::kInk, Palette::kIce, 0.35F))
                                        ->setAlign(TextAlign::Left);
}

void inDevelopment(UiRect& block, NewGameComing& card) {
    card.blocco_gameInDevelopment = block.node();
    panelFrame(block, Palette::kSun);
    label(block.child("Text").fill({40, 18, 40, 0}),
          StringaTradotta::Di("Goal reached: we're making it!", "Traguardo raggiunto: ci stiamo lavorando!"),
          58);
}

}  // namespace

void nextGameCard(UiRect& rect, UiRect& view) {
    panelFrame(rect, Palette::kIce);
    NewGameComing& card = *rect.add<NewGameComing>();
    card.refreshAutomatico = true;
    card.pivotOggetto = rect.child("Top edge").pin(Anchor::kTop, {}, {}).node();
    // This point hangs on the window and not on the list, so it stays put while the card's own top
    // edge scrolls past it.
    card.limiteCoordinataSotto = view.child("Next game is in view").pin(Anchor::kBottom, {}, {}).node();
    card.scriptScaricaValore = rect.add<ScaricaValoreInternet>();
    card.scriptScaricaValore->urlValoreDaScaricare = card.urlNumeroDownloadNecessari;
    card.scriptScaricaValore->callbackSuccesso.bind(card, &NewGameComing::ValoreDownloadNecessariScaricato);

    heading(rect.child("Heading").alongTop(230, 16, 50));
    progress(rect.child("Progress").alongBottom(150, 36, 56), card);
    inDevelopment(rect.child("In development").alongBottom(150, 38, 56), card);
}

}  // namespace brenvale::screens
