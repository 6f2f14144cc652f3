/*
 * Records the button press before the share sheet opens, so it counts whether or not the player
 * shares.
 */
#include "app/services/Sharing.h"

#include "app/services/Indirizzi.h"
#include "engine/services/Analytics.h"
#include "engine/services/ShareSheet.h"

namespace brenvale {

void Sharing::Share() const {
    Analytics::record("PulsanteSharePremuto");
    ShareSheet::open("Brenvale", "More downloads = More games! " + Indirizzi::PaginaProdotto());
}

}  // namespace brenvale
