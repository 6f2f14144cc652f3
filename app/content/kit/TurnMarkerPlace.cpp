/*
 * Enabling stores where the first marker stands and moves both to `place_`; disabling puts both at
 * that one stored position.
 */
#include "app/content/kit/TurnMarkerPlace.h"

#include "app/shell/Controller.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

void TurnMarkerPlace::onEnable() {
    const Controller& controller = *Controller::Instance();
    markers_ = {controller.turnoGiocatoreRosso->get<UiRect>(), controller.turnoGiocatoreBlu->get<UiRect>()};
    // Read before the move, or disabling would bring back the moved place.
    usualPlace_ = markers_.front()->anchoredPosition();
    moveMarkers(place_);
}

void TurnMarkerPlace::onDisable() {
    moveMarkers(usualPlace_);
}

void TurnMarkerPlace::moveMarkers(Vec2 place) const {
    for (const Ref<UiRect> marker : markers_) {
        if (marker) marker->setAnchoredPosition(place);
    }
}

}  // namespace brenvale
