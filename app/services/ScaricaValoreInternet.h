#pragma once

#include <string>

#include "app/services/NetworkManager.h"

namespace brenvale {

/// Downloads one text into the events that a tree has bound.
class ScaricaValoreInternet : public Component {
public:
    std::string urlValoreDaScaricare = Indirizzi::TestConnessione();
    bool onStart = false;
    /// Download at each enabling.
    bool onEnabled = false;
    EventoParametroStringa callbackSuccesso;
    EventoParametroStringa callbackFallimento;
    NetworkManager networkManager{this};

    /// Ignored while a download is running.
    void ScaricaValore() {
        networkManager.ScaricaValore(urlValoreDaScaricare, callbackSuccesso, callbackFallimento);
    }

    /// For a tree to bind.
    void OnStart() {
        if (onStart) ScaricaValore();
    }

    void onEnable() override {
        if (onEnabled) ScaricaValore();
    }
};

}  // namespace brenvale
