/*
 * Builds the sheet that shows a message and copies it. The ShareSheet component on the root
 * receives the labels for the subject and the text, and its close and copy methods serve the
 * window and the button. The result of a copy comes back through onCopy, which raises one of two
 * toasts.
 */
#include "engine/services/ShareSheet.h"

#include "app/content/CanvasOrder.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/transitions.h"
#include "engine/ui/Canvas.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

void message(UiRect& box, ShareSheet& sheet) {
    panelFrame(box, Color::white());
    sheet.subjectLabel = box.child("Subject").alongTop(100, 30, 50).add<UiText>("", 72, Palette::kInk);
    sheet.subjectLabel->setAlign(TextAlign::Left).setShrinksToFit();
    // The text can be of any length, so it wraps first and shrinks if it still does not fit. With
    // markup off, tags in it appear as typed.
    sheet.textLabel = box.child("Text").fill({50, 50, 50, 140}).add<UiText>("", 50, Palette::kInk);
    sheet.textLabel->setAlign(TextAlign::Left, TextVerticalAlign::Top)
        .setWraps()
        .setShrinksToFit()
        .setMarkup(false);
}

void notices(UiRect& screen, ShareSheet& sheet) {
    const Ref<Node> copied = toast(
        screen, "Copied", StringaTradotta::Di("Copied: paste it anywhere!", "Copiato: incollalo dove vuoi!"));
    const Ref<Node> failed =
        toast(screen, "Not copied", StringaTradotta::Di("It could not be copied", "Impossibile copiare"));
    // Captures by value, since the callback runs long after the two local references are gone.
    sheet.onCopy.bind(
        [=](bool succeeded) { TransizioneExtensionMethod::Appari(succeeded ? copied : failed); });
}

}  // namespace

void shareSheet(Node& root) {
    ShareSheet& sheet = *root.add<ShareSheet>();
    UiRect& screen = root.add<Canvas>(CanvasOrder::kPopUps)->rect().child("Share sheet");
    dimmedBackdrop(screen);
    // Relies on dimmedBackdrop having put the transition on this node, so the two lines cannot
    // change places.
    screen.node().get<Transizione>()->onEnabled = true;
    UiRect& content = window(screen, {940, 780}, StringaTradotta::Di("Share", "Condividi"),
                             callback(sheet, &ShareSheet::close));
    // The 210 at the bottom leaves room for the button's 180 and a gap of 30.
    message(content.child("Message").fill({0, 210, 0, 0}), sheet);
    chunkyButton(content.child("Copy").alongBottom(180, 0, 130), StringaTradotta::Di("Copy", "Copia"),
                 Palette::kLeaf, callback(sheet, &ShareSheet::copy));
    notices(screen, sheet);
}

}  // namespace brenvale::screens
