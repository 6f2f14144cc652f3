/*
 * Builds the pop-up that recommends another of the publisher's games, on its own canvas. The
 * CrossPromotion component receives the list of games, the video frame and the title label, which
 * starts empty, and its methods answer the two buttons.
 */
#include "app/content/CanvasOrder.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/videoFrame.h"
#include "app/services/CrossPromotion.h"
#include "engine/ui/Canvas.h"

namespace brenvale::screens {

using namespace widgets;

void promotionPopUp(Node& root) {
    CrossPromotion& promotion = *root.add<CrossPromotion>();
    promotion.listaGiochi = GiocoMoreGames::DelPublisher();
    UiRect& rect = root.add<Canvas>(CanvasOrder::kPopUps)->rect().child("Promotion");
    // The component sits on the root, outside the part hidden here, so hiding the pop-up does not
    // switch off the code that has to show it.
    promotion.interfaccia = rect.node().hidden();
    dimmedBackdrop(rect);

    UiRect& content =
        window(rect, {940, 1200}, StringaTradotta::Di("Try this too!", "Prova anche questo!"), {});
    promotion.video = videoFrame(content.child("Video").alongTop(470), Palette::kCream);
    const Ref<UiText> title =
        content.child("App title").alongTop(130, 480).add<UiText>("", 84, Palette::kInk);
    title->setShrinksToFit().setMarkup(false);
    promotion.scrittaNomeGioco = title;
    // The two buttons are stacked from the bottom: 194 is the lower one's height of 180 plus a gap
    // of 14.
    chunkyButton(content.child("See the app").alongBottom(180, 194, 70),
                 StringaTradotta::Di("Take a look", "Dai un'occhiata"), Palette::kLeaf,
                 callback(promotion, &CrossPromotion::BottoneGuardaAppPremuto));
    chunkyButton(content.child(NodeNames::kNotInterested).alongBottom(180, 0, 70),
                 StringaTradotta::Di("Not interested", "Non mi interessa"), Color::white(),
                 callback(promotion, &CrossPromotion::BottoneNonMiInteressaPremuto));
}

}  // namespace brenvale::screens
