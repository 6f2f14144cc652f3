/*
 * Attaching makes this the mask of its node's rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiRect.h"

namespace brenvale {

void RectMask::onAttach() {
    node().require<UiRect>()->mask_ = this;
}

}  // namespace brenvale
