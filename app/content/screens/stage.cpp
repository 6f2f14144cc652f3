/*
 * Lays out a panel as a masked backdrop above a sheet of fixed height, adds its sliding transition
 * and leaves it hidden. The two methods then place buttons on the finished layout.
 */
#include "app/content/screens/stage.h"

#include "app/content/Content.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"
#include "engine/ui/RectMask.h"

namespace brenvale::screens {

using namespace widgets;

// Members are initialised in the order stage.h declares them, so the backdrop is created before
// the sheet whatever the order here.
Stage::Stage(UiRect& panel)
    : backdrop(*panel.child("Stage").fill({0, kSheetHeight, 0, 0}).add<Image>()),
      sheet(panel.child("Sheet").alongBottom(kSheetHeight)) {
    backdrop.rect().add<RectMask>();
    sheet.add<Image>(Palette::kCream);
    ruleAbove(sheet);
    // Off screen at rest: it outlines the panel while that slides.
    decoration(panel.child("Edge").stretch(Anchor::kBottomLeft, Anchor::kTopLeft, {-kOutline, 0, 0, 0}), {},
               Palette::kInk);
    slides(panel);
    panel.node().hidden();
}

void Stage::addBackButton(Action onBack) const {
    roundButton(backdrop.rect(), "Back", Anchor::kTopLeft, {112, -110}, shared::art::iconBack,
                std::move(onBack));
}

UiRect& Stage::buttonRow(std::string name, int row) const {
    // The centre of the row, measured from the sheet's bottom: 165 for row 0 and 165 + 218 = 383
    // for row 1, which leaves 22 between buttons.
    const float y = 165 + static_cast<float>(row) * (kButtonHeight + 22);
    return sheet.child(std::move(name)).pin(Anchor::kBottom, {0, y}, {880, kButtonHeight});
}

}  // namespace brenvale::screens
