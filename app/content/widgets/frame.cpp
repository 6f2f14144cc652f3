/*
 * Builds the frames that menus are made of: panels, dimmed backdrops, titled windows and short
 * notices. The larger pieces are put together from panelFrame(), labels and buttons, and their
 * motion comes from the transition helpers. Callers keep the returned node or rect to fill it or
 * to show it.
 */
#include "app/content/widgets/frame.h"

#include "app/content/Content.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"

namespace brenvale::widgets {
namespace {

constexpr float kDimming = 0.62F;
constexpr float kToastSeconds = 2.2F;

void titlePlate(UiRect& sheet, StringaTradotta title) {
    UiRect& plate = sheet.child("Title").alongTop(176, -76, 170);
    panelFrame(plate, Palette::kSun);
    label(plate.child("Text").fill({40, 18, 40, 0}), std::move(title), 80);
}

}  // namespace

Image& panelFrame(UiRect& rect, Color color) {
    return rect.add<Image>(shared::art::panel, color)->setSliced();
}

void dimmedBackdrop(UiRect& screen) {
    screen.add<Image>(Palette::kInk.withAlpha(kDimming));
    // The whoosh is attached to the fade itself, so the sound goes with the backdrop's transition.
    addWhoosh(fades(screen));
}

UiRect& window(UiRect& screen, Vec2 size, StringaTradotta title, Action onClose) {
    UiRect& sheet = screen.child("Window").pin(Anchor::kCenter, {}, size);
    panelFrame(sheet);
    // Makes the sheet pop at each showing, not just when something asks for it.
    pops(sheet).onEnabled = true;
    titlePlate(sheet, std::move(title));
    // An empty action means no button, so such a window has to be closed by other means.
    if (onClose)
        roundButton(sheet, "Close", Anchor::kTopRight, {-44, -30}, shared::art::iconClose,
                    std::move(onClose));
    // The larger top margin keeps the content clear of the title plate. A sheet of 900 x 1200
    // leaves 780 x 1000.
    return sheet.child("Content").fill({60, 60, 60, 140});
}

Node& toast(UiRect& screen, std::string name, StringaTradotta text) {
    UiRect& notice = screen.child(std::move(name)).pin(Anchor::kBottom, {0, 330}, {900, 160});
    decoration(notice, shared::art::rounded, Palette::kInk).setSliced();
    label(notice.child("Text").fill({50, 0, 50, 0}), std::move(text), 54, Palette::kCream);
    // The notice's time on screen is handled here, so whoever shows it need not hide it.
    popsBriefly(notice, kToastSeconds);
    return notice.node();
}

}  // namespace brenvale::widgets
