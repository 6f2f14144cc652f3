/*
 * Waits 0.1 real seconds, then loads the main scene in the background and activates it once
 * loaded.
 */
#include "app/shell/PrimissimaScena.h"

#include "VelmoFramework/Scripts/foundations/CaricatoreSceneAsync.h"

namespace brenvale {

Routine PrimissimaScena::CaricaScenaPrincipale() {
    constexpr float kWaitSeconds = 0.1F;
    co_await realSeconds(kWaitSeconds);
    VelmoFramework::CaricaScenaAsync(kScenaPrincipale, this, /*attivaScenaAlCompletamento=*/true);
}

}  // namespace brenvale
