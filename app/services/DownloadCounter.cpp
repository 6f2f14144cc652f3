/*
 * After a delay, stops if the preference is set; otherwise checks the connection, requests the
 * counter's address and sets the preference for later starts.
 */
#include "app/services/DownloadCounter.h"

#include "engine/services/Preferences.h"

namespace brenvale {

Routine DownloadCounter::Registra() {
    co_await realSeconds(delay);
    if (Preferences::has(kChiaveRegistrato)) co_return;
    networkManager.CheckConnection(callback(this, &DownloadCounter::NuovoUtente));
}

void DownloadCounter::NuovoUtente() {
    networkManager.ScaricaValore(urlFilePHP);
    Preferences::setInt(kChiaveRegistrato, 1);
    Preferences::save();
}

}  // namespace brenvale
