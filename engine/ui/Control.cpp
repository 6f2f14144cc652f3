/*
 * Asks the control's own flag first, then climbs through the alpha groups.
 */
#include "engine/ui/Control.h"

#include "engine/ui/AlphaGroup.h"

namespace brenvale {

bool Control::isInteractable() const {
    return interactable_ && AlphaGroup::allowsInteraction(node());
}

}  // namespace brenvale
