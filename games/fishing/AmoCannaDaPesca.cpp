/*
 * Turns a jellyfish's touch on the hook into a shock for its rod, then ignores further touches for
 * two seconds.
 */
#include "games/fishing/AmoCannaDaPesca.h"

#include "engine/physics2d/Contact2D.h"
#include "games/fishing/Medusa.h"

namespace brenvale::fishing {
namespace {

constexpr float kImmunitySeconds = 2;

}  // namespace

void AmoCannaDaPesca::Scossa() {
    // A touch in flight starts no immunity, so a hook that lands on a jellyfish can still be
    // stung.
    if (canna->isLanciando || immune) return;
    timerImmunita = 0;
    immune = true;
    canna->Scossa();
}

void AmoCannaDaPesca::onFrame() {
    if (!immune) return;
    timerImmunita += Time::delta();
    if (timerImmunita < kImmunitySeconds) return;
    immune = false;
    timerImmunita = 0;
}

// Contact is reported for as long as it lasts, so a hook left on a jellyfish is stung again once
// immunity ends.
void AmoCannaDaPesca::onTriggerStay2D(const Contact2D& contact) {
    if (contact.collider->node().get<Medusa>()) Scossa();
}

}  // namespace brenvale::fishing
