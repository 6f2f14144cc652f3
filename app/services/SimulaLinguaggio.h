#pragma once

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "engine/services/Language.h"

namespace brenvale {

/// Records a language to try a scene in. Texts do not consult it: each has a `debug` flag of its own.
class SimulaLinguaggio : public Singleton<SimulaLinguaggio> {
public:
    Language lingua = Language::English;
};

}  // namespace brenvale
