#pragma once

#include "engine/services/DeviceInfo.h"

namespace brenvale {

/// The real machine: its language, memory and folders, and its browser for links.
DeviceInfo hostDevice();

}  // namespace brenvale
