#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brenvale {

/// Something to bind to an event, to see in the log that it fires.
class DebugCallback : public Component {
public:
    void ZZZ_DebugTest(std::string_view stringa) const { Log::info(stringa); }
};

}  // namespace brenvale
