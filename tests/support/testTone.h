#pragma once

#include "engine/content/AudioClip.h"

namespace brenvale {

/// A mono sine wave. `amplitude` is a share of full scale. Equal arguments give the same clip.
AudioClip testTone(float seconds, float hertz = 441, float amplitude = 0.5f);

}  // namespace brenvale
