/*
 * Fetches the current and the needed download counts and shows either a progress bar or the block
 * for a game in development. PrendiDownload tests the connection, and its success callback starts
 * two downloads, one through this card's manager and one through scriptScaricaValore. The answers
 * can come in either order, so both handlers can redraw the bar from the stored counts. onFrame
 * repeats the round while the card is in view and idle.
 */
#include "app/services/NewGameComing.h"

#include "app/services/ScaricaValoreInternet.h"
#include "app/services/TestoNumerico.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

namespace brenvale {
namespace {

std::optional<int> LeggiConteggio(const std::string& testo) {
    const std::optional<int> numero = TestoNumerico::LeggiIntero(testo);
    return numero && *numero >= 0 ? numero : std::nullopt;
}

}  // namespace

void NewGameComing::PrendiDownload(bool disattivaBarre) {
    CreaNetworkManager().CheckConnection(callback(this, &NewGameComing::ScaricaDownload));
    if (disattivaBarre) DisattivaBarre();
}

NetworkManager& NewGameComing::CreaNetworkManager() {
    // Built on first use and then kept, since another emplace would destroy the manager and stop
    // its routines.
    return networkManager ? *networkManager : networkManager.emplace(this);
}

void NewGameComing::DisattivaBarre() const {
    blocco_barraDownload->setActive(false);
    blocco_gameInDevelopment->setActive(false);
}

void NewGameComing::ScaricaDownload() {
    CreaNetworkManager().ScaricaValore(urlNumeroDownload,
                                       [this](const std::string& testo) { CalcolaDownload(testo); });
    // This component has a manager of its own, so the limit of one download does not keep the two
    // from running together.
    scriptScaricaValore->ScaricaValore();
}

void NewGameComing::CalcolaDownload(const std::string& numeroDownloadStringa) {
    const std::optional<int> numero = LeggiConteggio(numeroDownloadStringa);
    if (!numero) return;
    downloadAttuali = *numero;
    DisattivaBarre();
    if (downloadAttuali >= downloadNecessari) return blocco_gameInDevelopment->setActive(true);
    scrittaDownloadAttuali->setText(TestoNumerico::ConMigliaia(downloadAttuali));
    blocco_barraDownload->setActive(true);
    AggiornaBarra();
}

void NewGameComing::ValoreDownloadNecessariScaricato(const std::string& valore) {
    const std::optional<int> numero = LeggiConteggio(valore);
    if (!numero) return;
    downloadNecessari = *numero;
    scrittaDownloadNecessari->setText("/" + TestoNumerico::ConMigliaia(downloadNecessari));
    AggiornaBarra();
}

/// With nothing needed the goal is reached.
void NewGameComing::AggiornaBarra() const {
    // The division is done as double: 1,500,000 of 2,000,000 gives 0.75, where int division would
    // give 0.
    const double quota = downloadNecessari > 0 ? static_cast<double>(downloadAttuali) / downloadNecessari : 1;
    sliderBarraDownload->setValue(static_cast<float>(quota));
}

void NewGameComing::onFrame() {
    if (!refreshAutomatico || !IsInVista() || !IsLibero()) return;
    // Time out of view or during a request is not counted, so the wait runs between rounds.
    timerRefreshAutomatico += Time::delta();
    if (timerRefreshAutomatico < tempoRefreshAutomatico) return;
    PrendiDownload(false);
    timerRefreshAutomatico = 0;
}

bool NewGameComing::IsInVista() const {
    return pivotOggetto->isActiveInScene() &&
           pivotOggetto->position().y > limiteCoordinataSotto->position().y;
}

bool NewGameComing::IsLibero() const {
    return networkManager && !networkManager->isScaricandoValore && !networkManager->isCheckingConnection;
}

}  // namespace brenvale
