#pragma once

#include "app/services/VideoStreaming.h"
#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace brenvale::widgets {

/// A looping video in a rounded outline. `ground` is the colour round `rect`, which hides the picture's
/// corners.
VideoStreaming& videoFrame(UiRect& rect, Color ground);

}  // namespace brenvale::widgets
