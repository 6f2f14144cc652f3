#pragma once

#include "engine/ui/Graphic.h"

namespace brenvale {

/// An area that takes pointers and draws nothing: a larger touch target for a small button.
class NonDrawingImage : public Graphic {};

}  // namespace brenvale
