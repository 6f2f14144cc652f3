#pragma once

#include "engine/content/Sprite.h"

/// Gets ready what would otherwise stall the first frame that needs it. The work is spread over the next
/// drawn frames, so a run that draws nothing does none of it.
namespace brenvale::Preload {

/// Every picture of the content folder that `sprite` is from.
void picturesBeside(Sprite sprite);

/// The ways of painting that games use. A software driver takes tens of milliseconds to compile each.
void shaders();

}  // namespace brenvale::Preload
