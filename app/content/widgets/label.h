#pragma once

#include "app/content/Palette.h"
#include "app/services/Traduzione_UI.h"
#include "engine/ui/UiText.h"

namespace brenvale::widgets {

/// A translated text in `rect`: centred, on one line, and shrunk if it would not fit. Its Traduzione_UI is on
/// the same node.
UiText& label(UiRect& rect, StringaTradotta text, float fontSize, Color color = Palette::kInk);
/// A label that wraps.
UiText& paragraph(UiRect& rect, StringaTradotta text, float fontSize, Color color = Palette::kInk);
/// A white label with an ink outline, which reads on any colour.
UiText& outlinedLabel(UiRect& rect, StringaTradotta text, float fontSize);

}  // namespace brenvale::widgets
