#pragma once

#include "engine/ui/Image.h"

namespace brenvale::screens {

/// The layout that the game panel and the difficulty panel share: a coloured stage above a cream sheet.
struct Stage {
    static constexpr float kSheetHeight = 1010;
    static constexpr float kButtonHeight = 196;

    /// Fills `panel`, and gives it the transition that a MenuInterfaccia looks for.
    explicit Stage(UiRect& panel);

    /// Call it last, so that the button lies over whatever is on the stage.
    void addBackButton(Action onBack) const;
    /// A place for a button on the sheet; row 0 is the lowest.
    UiRect& buttonRow(std::string name, int row) const;

    /// Cuts off what is put on it.
    Image& backdrop;
    UiRect& sheet;
};

}  // namespace brenvale::screens
