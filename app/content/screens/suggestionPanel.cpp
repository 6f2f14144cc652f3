/*
 * Builds the window in which a player types an idea for a game, and connects it to MenuSuggestion.
 * Every change of the field goes to ValidaInputField, and the button calls Invia. The component
 * also receives the field, the button and the toast of thanks, and the menu receives the
 * component.
 */
#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/MenuSuggestion.h"
#include "engine/ui/TextField.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr int kLongestSuggestion = 500;

TextField& field(UiRect& box) {
    panelFrame(box, Color::white());
    TextField& input =
        box.child("Suggestion field").fill({20, 36, 20, 20}).add<TextField>()->setLimit(kLongestSuggestion);
    // Gives the field an area that can take the tap which starts typing.
    input.node().require<Graphic>();
    // The placeholder is a plain string, so the translation is looked up now, while the panel is
    // built. If there is none, the placeholder is left empty.
    input.setPlaceholder(StringaTradotta::Di("Tap here and type...", "Tocca qui e scrivi...")
                             .GetStringaTradotta()
                             .value_or(""));
    return input;
}

}  // namespace

void suggestionPanel(UiRect& canvas, ControllerMenu& menu) {
    UiRect& rect = canvas.child("Suggestion panel");
    rect.node().hidden();
    dimmedBackdrop(rect);
    MenuSuggestion& panel = *rect.add<MenuSuggestion>();
    UiRect& content = window(rect, {940, 1000}, StringaTradotta::Di("Your idea", "La tua idea"),
                             callback(panel, &MenuSuggestion::Chiudi));
    paragraph(
        content.child("Question").alongTop(140),
        StringaTradotta::Di("Which game would you like to play next?", "A quale gioco vorresti giocare?"),
        56);
    // The margins clear what lies around the box: 210 below for the button's 180 and a gap of 30,
    // 165 above for the question's 140 and a gap of 25.
    panel.inputField = field(content.child("Box").fill({0, 210, 0, 165}));
    panel.inputField->onChange.bind(panel, &MenuSuggestion::ValidaInputField);
    panel.bottoneInvia =
        chunkyButton(content.child("Send").alongBottom(180, 0, 130), StringaTradotta::Di("Send", "Invia"),
                     Palette::kLeaf, callback(panel, &MenuSuggestion::Invia));
    // Hangs on the canvas and not on the panel, so it can still be seen once the panel is hidden.
    panel.ringraziamento =
        toast(canvas, "Thanks", StringaTradotta::Di("Thank you for your idea!", "Grazie per la tua idea!"));
    menu.menuSuggerimenti = panel;
}

}  // namespace brenvale::screens
