/*
 * Builds, for each of the two players, a plate that announces the turn and a blocker that takes
 * stray touches for a moment. Both players' parts come from the same functions, laid out as red
 * sees them, and blue's parent is turned half round. The controller receives all four nodes.
 */
#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/ShownBriefly.h"
#include "app/content/widgets/frame.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/content/widgets/transitions.h"
#include "app/shell/Controller.h"

namespace brenvale::screens {
namespace {

using namespace widgets;

constexpr float kMarkerSeconds = 1;
// Shorter than the plate's second, so the far end accepts touches again while the plate is still
// up.
constexpr float kBlockerSeconds = 0.4F;
/// The share of the screen's height that a blocker covers.
constexpr float kBlockerShare = 0.25F;

Node& marker(UiRect& half, StringaTradotta text, Sprite face, Color color) {
    UiRect& plate = half.child("Turn marker").pin(Anchor::kCenter, {0, -250}, {640, 176});
    // The plate takes no touches, so the player can already act on what lies under it.
    panelFrame(plate).setTouchTarget(false);
    picture(plate, face, Anchor::kLeft, {92, 8}, 0.48F);
    label(plate.child("Text").fill({165, 18, 40, 0}), std::move(text), 72, color);
    popsBriefly(plate, kMarkerSeconds);
    return plate.node();
}

/// Swallows a late touch at the far end, from the player whose turn has just ended.
Node& blocker(UiRect& half) {
    // Runs from 1 - 0.25 = 0.75 of the height up to the top, the end away from the player whose
    // turn begins.
    UiRect& area = half.child("Turn blocker").stretch({0, 1 - kBlockerShare}, Anchor::kTopRight);
    area.add<Graphic>();
    area.add<ShownBriefly>(kBlockerSeconds);
    return area.node().hidden();
}

}  // namespace

void turnMarkers(UiRect& canvas, Controller& controller) {
    UiRect& red = canvas.child("As red sees it");
    controller.turnoGiocatoreRossoBlocco = blocker(red);
    controller.turnoGiocatoreRosso = marker(red, StringaTradotta::Di("Red's turn", "Tocca al rosso"),
                                            shared::art::buddyRed, Palette::kRed);

    UiRect& blue = canvas.child("As blue sees it");
    // Turning the parent turns all that is in it: blue's plate lands above the middle and reads
    // upright from the other side, and the blocker covers the bottom quarter.
    blue.node().turned(180);
    controller.turnoGiocatoreBluBlocco = blocker(blue);
    controller.turnoGiocatoreBlu = marker(blue, StringaTradotta::Di("Blue's turn", "Tocca al blu"),
                                          shared::art::buddyBlue, Palette::kBlue);
}

}  // namespace brenvale::screens
