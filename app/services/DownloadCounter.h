#pragma once

#include <string>

#include "app/services/NetworkManager.h"

namespace brenvale {

/// Reports the install to the publisher's server, once. With no connection it tries again at the next start.
class DownloadCounter : public Component {
public:
    static constexpr const char* kChiaveRegistrato = "DownloadCounter_Registrato";

    std::string urlFilePHP = Indirizzi::ContatoreDownload();
    /// Seconds of real time before the attempt.
    float delay = 4;
    NetworkManager networkManager{this};

    /// Marks the install as reported without waiting for the answer.
    void NuovoUtente();

    void onFirstFrame() override { startRoutine(Registra()); }

private:
    Routine Registra();
};

}  // namespace brenvale
