/*
 * Makes translated texts. label() does the work, pairing a UiText with a Traduzione_UI on the same
 * rect, and the other two adjust its result.
 */
#include "app/content/widgets/label.h"

#include "engine/services/Application.h"

namespace brenvale::widgets {

UiText& label(UiRect& rect, StringaTradotta text, float fontSize, Color color) {
    // Created empty, as the words come from the translation below.
    UiText& shown = rect.add<UiText>("", fontSize, color)->setShrinksToFit();
    Traduzione_UI& translation = *rect.add<Traduzione_UI>();
    translation.lingua = Application::systemLanguage();  // Right even before its first frame.
    translation.Mostra(std::move(text));
    return shown;
}

UiText& paragraph(UiRect& rect, StringaTradotta text, float fontSize, Color color) {
    return label(rect, std::move(text), fontSize, color).setWraps();
}

UiText& outlinedLabel(UiRect& rect, StringaTradotta text, float fontSize) {
    // The outline grows with the letters: 5 units at size 70.
    return label(rect, std::move(text), fontSize, Color::white()).setOutline(fontSize / 14);
}

}  // namespace brenvale::widgets
