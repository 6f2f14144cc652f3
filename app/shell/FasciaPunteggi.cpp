/*
 * Writes one side's win count into its text and punches that side's picture. The counts are read
 * from Controller, which must have raised them before the call.
 */
#include "app/shell/FasciaPunteggi.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/ui/UiText.h"

namespace brenvale {
namespace {

constexpr float kPunchScale = 1.5F;
constexpr float kPunchSeconds = 0.3F;

void show(int wins, UiText& text, Ref<Node> picture) {
    text.setText(std::to_string(wins));
    VelmoTween::Punch(picture, kPunchScale, 1, kPunchSeconds);
}

}  // namespace

void FasciaPunteggi::Punto(Giocatore giocatore) const {
    if (giocatore == Giocatore::ROSSO) {
        show(controller->vittorieRosse, *scrittaPuntiRosso, immagineGiocatoreRosso);
    } else {
        // Any value but ROSSO updates the blue side.
        show(controller->vittorieBlu, *scrittaPuntiBlu, immagineGiocatoreBlu);
    }
}

}  // namespace brenvale
