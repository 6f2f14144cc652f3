#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/UiRect.h"

namespace brenvale::screens {

/// The computer's face, in the middle of `stage`. Its clip runs from beaming through sly to fierce.
ClipPlayer& robotFace(UiRect& stage);

}  // namespace brenvale::screens
