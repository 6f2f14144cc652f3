#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Slider.h"

namespace brenvale::widgets {

/// A bar over 0..1 that takes no touches. It is 64 units thick, across the middle of `rect`.
Slider& progressBar(UiRect& rect, Color color);

}  // namespace brenvale::widgets
