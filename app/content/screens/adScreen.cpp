/*
 * Lays out the full-screen advertisement: a bar with caption, progress and skip button at the top,
 * the picture in the middle and a link button at the bottom. The AdScreen component receives
 * references to the parts it drives, and both buttons call back into it.
 */
#include "engine/services/AdScreen.h"

#include "app/content/CanvasOrder.h"
#include "app/content/Content.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/progressBar.h"
#include "app/content/widgets/transitions.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace brenvale::screens {

using namespace widgets;

void adScreen(Node& root) {
    AdScreen& ad = *root.add<AdScreen>();
    UiRect& screen = root.add<Canvas>(CanvasOrder::kAd)->rect().child("Ad");
    screen.add<Image>(Palette::kInk);
    fades(screen).onEnabled = true;
    ad.video = root.add<VideoPlayer>();
    // Margins run left, bottom, right, top. The 220 at the top is the height of the bar; the 270
    // at the bottom clears the link button, which reaches from 40 to 220.
    ad.picture = screen.child("Picture").fill({0, 270, 0, 220}).add<RawImage>()->setKeepsAspect();

    UiRect& bar = screen.child("Bar").alongTop(220);
    label(bar.child("Caption").fill({56, 110, 240, 24}), StringaTradotta::Di("Advertisement", "Pubblicità"),
          52, Palette::kCream)
        .setAlign(TextAlign::Left);
    // In the bar of 220 this leaves a strip 64 high, and the 230 on the right keeps it clear of
    // the skip button.
    ad.progress = progressBar(bar.child("Progress").fill({44, 44, 230, 112}), Palette::kSun);
    roundButton(bar, "Skip the ad", Anchor::kRight, {-112, 0}, shared::art::iconClose,
                callback(ad, &AdScreen::skip));

    UiRect& link = screen.child("Ad link").pin(Anchor::kBottom, {0, 130}, {700, 180});
    chunkyButton(link, StringaTradotta::Di("Find out more", "Scopri di più"), Palette::kLeaf,
                 callback(ad, &AdScreen::openLink));
    ad.linkButton = link.node();
}

}  // namespace brenvale::screens
