#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Lets the first scene be drawn, then replaces it with the main one.
class PrimissimaScena : public Component {
public:
    static constexpr const char* kScenaPrincipale = "Gioco";

    void onFirstFrame() override { startRoutine(CaricaScenaPrincipale()); }

private:
    Routine CaricaScenaPrincipale();
};

}  // namespace brenvale
