/*
 * Builds the window that asks for a rating, and connects its buttons to the methods of ValutaApp.
 * It starts hidden, and its node goes into finestraValutazione. The buttons are stacked from the
 * bottom, and a row for writing a mail is put in when an address is set, which makes the window
 * taller.
 */
#include <cmath>

#include "app/content/Content.h"
#include "app/content/NodeNames.h"
#include "app/content/screens/publisherScreens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/services/ValutaApp.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kButtonHeight = 180;
// The step from one row of buttons to the next: 180 plus a gap of 14.
constexpr float kRow = kButtonHeight + 14;

/// Five in an arch, the middle one largest.
void stars(UiRect& rect) {
    // Goes from the outside in, because later pictures lie over earlier ones and the middle star
    // has to be on top.
    for (const float place : {-2.F, 2.F, -1.F, 1.F, 0.F}) {
        // Both sides mirror each other through the sign of `place`. The middle star is at {0, 16}
        // in full size, place 1 at {173, 4} and 0.83, and place 2 at {324, -32} and 0.66, so the
        // stars move closer together as they shrink.
        picture(rect, shared::art::star, Anchor::kCenter,
                {place * (184 - 11 * std::abs(place)), 16 - 12 * place * place}, 1 - 0.17F * std::abs(place))
            .node()
            .turned(-9 * place);
    }
}

void lastRow(UiRect& row, ValutaApp& rating) {
    chunkyButton(row.child(NodeNames::kRateLater).stretch(Anchor::kBottomLeft, Anchor::kTop, {0, 0, 10, 0}),
                 StringaTradotta::Di("Later", "Più tardi"), Color::white(),
                 callback(rating, &ValutaApp::ValutaDopo));
    chunkyButton(row.child("Do not rate").stretch(Anchor::kBottom, Anchor::kTopRight, {10, 0, 0, 0}),
                 StringaTradotta::Di("No, thanks", "No, grazie"), Color::white(),
                 callback(rating, &ValutaApp::ValutaNo));
}

}  // namespace

void ratingWindow(UiRect& canvas, ValutaApp& rating) {
    // Read once, while the window is built, so parametriMail has to be filled in before this call.
    const bool hasMail = !rating.parametriMail.mail.empty();
    // The space below the main button: 194 for the last row alone, or 388 with the mail row. The
    // window's height grows by the same amount, to 1004 or 1198, so the stars and the question
    // keep their distance from the main button.
    const float aboveMail = hasMail ? 2 * kRow : kRow;
    UiRect& rect = canvas.child("Rating window");
    rating.finestraValutazione = rect.node().hidden();
    dimmedBackdrop(rect);
    UiRect& content =
        window(rect, {940, 810 + aboveMail}, StringaTradotta::Di("Having fun?", "Ti diverti?"), {});
    stars(content.child("Stars").alongTop(240));
    paragraph(content.child("Question").alongTop(150, 250),
              StringaTradotta::Di("A rating helps other players\nfind Brenvale.",
                                  "Una valutazione aiuta altri giocatori a scoprire Brenvale."),
              56);
    chunkyButton(content.child("Rate now").alongBottom(kButtonHeight, aboveMail),
                 StringaTradotta::Di("Rate Brenvale", "Valuta Brenvale"), Palette::kLeaf,
                 callback(rating, &ValutaApp::ValutaYes), shared::art::star);
    if (hasMail) {
        chunkyButton(content.child("Write to us").alongBottom(kButtonHeight, kRow),
                     StringaTradotta::Di("Tell us what's wrong", "Dicci cosa non va"), Palette::kSea,
                     callback(rating, &ValutaApp::SpedisciMail), shared::art::iconMail);
    }
    lastRow(content.child("Other answers").alongBottom(kButtonHeight), rating);
}

}  // namespace brenvale::screens
