#pragma once

#include "tools/baker/sound/Orchestra.h"

namespace brenvale::baker {

/// Plays a tune written in ABC, and returns a stereo WAV file.
std::string bakeScore(const std::string& abc, Orchestra& orchestra);

}  // namespace brenvale::baker
