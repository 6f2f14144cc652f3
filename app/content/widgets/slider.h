#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace brenvale::widgets {

struct SliderParts {
    Slider& slider;
    Image& fill;
    Image& knob;
};

/// A slider over 0..1 that takes touches on all of `rect`, which should be about 150 units high.
SliderParts slider(UiRect& rect, Color color);

}  // namespace brenvale::widgets
