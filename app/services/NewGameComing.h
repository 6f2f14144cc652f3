#pragma once

#include <optional>
#include <string>

#include "app/services/NetworkManager.h"

namespace brenvale {

class ScaricaValoreInternet;
class Slider;
class UiText;

/// The card of the game list that shows how many downloads are still missing for the next game.
class NewGameComing : public Component {
public:
    std::string urlNumeroDownload = Indirizzi::NumeroDownload();
    /// Not read here: `scriptScaricaValore` has its own address.
    std::string urlNumeroDownloadNecessari = Indirizzi::NumeroDownloadNecessari();
    int downloadNecessari = 2'000'000;
    bool refreshAutomatico = false;
    float tempoRefreshAutomatico = 4;
    int downloadAttuali = 0;

    Ref<Node> blocco_barraDownload;
    Ref<Node> blocco_gameInDevelopment;
    /// The card is in view while this marker is higher than `limiteCoordinataSotto`.
    Ref<Node> pivotOggetto;
    Ref<Node> limiteCoordinataSotto;
    Ref<UiText> scrittaDownloadAttuali;
    Ref<UiText> scrittaDownloadNecessari;
    Ref<Slider> sliderBarraDownload;
    /// Its success is bound to ValoreDownloadNecessariScaricato.
    Ref<ScaricaValoreInternet> scriptScaricaValore;

    std::optional<NetworkManager> networkManager;
    float timerRefreshAutomatico = 0;

    /// Tests the connection, and then fetches both counts.
    void PrendiDownload(bool disattivaBarre);
    NetworkManager& CreaNetworkManager();
    void DisattivaBarre() const;
    void ScaricaDownload();

    // Both ignore a text that is not a whole number of zero or more: no count of downloads is below zero.
    void CalcolaDownload(const std::string& numeroDownloadStringa);
    void ValoreDownloadNecessariScaricato(const std::string& valore);

    void onEnable() override { PrendiDownload(true); }
    void onFrame() override;

private:
    bool IsInVista() const;
    bool IsLibero() const;
    void AggiornaBarra() const;
};

}  // namespace brenvale
