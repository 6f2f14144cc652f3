/*
 * Builds the start screen: a scrolling list of game cards with a footer, between a fixed header
 * and the win band. Heights are passed on from part to part: the cards report how far down they
 * reach, the footer is placed there, and the sum becomes the height of the scrolled content.
 */
#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/Markers.h"
#include "app/shell/ScrollViewAutoHide.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kHeaderHeight = 230;
constexpr float kBandHeight = 190;
constexpr float kCardHeight = 504;
constexpr float kRowGap = 34;
constexpr float kColumnGap = 44;
constexpr float kMargin = 44;

void header(UiRect& bar, ControllerMenu& menu) {
    bar.add<Image>(Palette::kSun);
    ruleBelow(bar);
    roundButton(bar, NodeNames::kOptions, Anchor::kRight, {-112, 6}, shared::art::iconOptions,
                callback(menu, &ControllerMenu::ApriMenuOpzioni));
    bar.child("Name")
        .fill({52, 14, 220, 0})
        .add<UiText>("Brenvale", 122, Palette::kInk)
        ->setAlign(TextAlign::Left);
}

/// Two to a row. Returns the height that they take.
float cards(UiRect& content, Controller& controller, std::span<const Gioco> games) {
    float bottom = kMargin;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const bool left = i % 2 == 0;
        // Only a left card opens a new row; the right one reuses `bottom`. With an odd number of
        // games the last row is half empty.
        if (left) bottom += kCardHeight + kRowGap;
        // Both anchors lie on the top edge, so the lower margin is negative. For the first row
        // `bottom` is 44 + 504 + 34 = 582: the card's top is at 44 and its lower edge at 548. The
        // second row starts at 582.
        const Margins margins{left ? kMargin : kColumnGap / 2, kRowGap - bottom,
                              left ? kColumnGap / 2 : kMargin, bottom - kRowGap - kCardHeight};
        UiRect& rect = content.child(NodeNames::card(games[i].id));
        rect.stretch(left ? Anchor::kTopLeft : Anchor::kTop, left ? Anchor::kTop : Anchor::kTopRight,
                     margins);
        gameCard(rect, controller, games[i]);
    }
    // Includes the gap below the last row: 582 for one or two games, 1120 for three, and just the
    // margin of 44 for none.
    return bottom;
}

void scrollBar(UiRect& view, ScrollView& scroll) {
    // Both anchors are on the right edge, so the margins -28 and 12 make a bar 16 wide. It belongs
    // to the view, not to the content, and so stays put while the list moves.
    UiRect& bar =
        view.child("Scroll bar").stretch(Anchor::kBottomRight, Anchor::kTopRight, {-28, 20, 12, 20});
    UiRect& thumb = bar.child("Thumb");
    decoration(thumb, shared::art::rounded, Palette::kInk.withAlpha(0.55F)).setSliced(0.15F);
    scroll.setThumb(thumb);
    ScrollViewAutoHide& autoHide = *bar.add<ScrollViewAutoHide>();
    autoHide.scrollRect = scroll;
    autoHide.scrollBar = bar;
}

}  // namespace

void gameList(UiRect& canvas, Controller& controller, std::span<const Gioco> games) {
    UiRect& view = canvas.child(NodeNames::kGameList).fill({0, kBandHeight, 0, kHeaderHeight});
    view.add<Image>(Palette::kCream);
    controller.mascheraScrollView = view.add<RectMask>();

    UiRect& content = view.child("Content");
    content.add<CostruttoreMenu>();
    const float cardsHeight = cards(content, controller, games);
    UiRect& footer = content.child("Footer");
    // The footer has to be filled first, because its height depends on which rows it gets.
    const float footerHeight = listFooter(footer, view, controller);
    footer.alongTop(footerHeight, cardsHeight, kMargin);
    content.alongTop(cardsHeight + footerHeight);
    scrollBar(view, *view.add<ScrollView>(content));

    header(canvas.child("Header").alongTop(kHeaderHeight), *controller.controllerMenu);
    winBand(canvas.child("Win band").alongBottom(kBandHeight), controller);
}

}  // namespace brenvale::screens
