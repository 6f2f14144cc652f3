#pragma once

#include "engine/services/Device.h"

namespace brenvale {

/// The real machine: its language, memory and folders, and its browser for links.
Device hostDevice();

}  // namespace brenvale
