/*
 * Builds one game's card in the list from layers, back to front: the game's colour, a lighter
 * halo, the frame, the picture and the name. A tap anywhere on it selects that game in the
 * Controller.
 */
#include "app/content/Content.h"
#include "app/content/screens/screens.h"
#include "app/content/widgets/button.h"
#include "app/content/widgets/label.h"
#include "app/content/widgets/picture.h"
#include "app/shell/Controller.h"
#include "app/shell/Markers.h"

namespace brenvale::screens {

using namespace widgets;

void gameCard(UiRect& rect, Controller& controller, const Gioco& game) {
    // The picture, 350 high, reaches from 12 to 362 below the top edge, just short of the name.
    constexpr Vec2 kMiddle{0, -187};
    const Color halo = lerp(game.coloreSfondoGioco, Color::white(), 0.24F);
    // The colour's lower corners are hidden by the frame's name strip.
    decoration(rect.child("Colour").fill({5, 80, 5, 5}), shared::art::rounded, game.coloreSfondoGioco)
        .setSliced();
    decoration(rect.child("Halo").pin(Anchor::kTop, kMiddle, {330, 330}), shared::art::disc, halo);
    rect.child("Frame").add<Image>(shared::art::cardFrame)->setSliced();
    // A game without a picture shows only its halo.
    if (game.immagineHeader)
        decoration(rect.child("Picture").pin(Anchor::kTop, kMiddle, {350, 350}), game.immagineHeader);
    label(rect.child("Name").alongBottom(104, 28, 28), game.nome, 60);

    rect.add<BottoneGioco>();
    tappable(rect, callback(controller, &Controller::SelezionaScena, game));
}

}  // namespace brenvale::screens
