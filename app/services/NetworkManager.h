#pragma once

#include <functional>
#include <string>

#include "VelmoFramework/Scripts/foundations/EventoWrapped.h"
#include "app/services/Indirizzi.h"
#include "engine/scene/Component.h"
#include "engine/services/WebRequest.h"

namespace brenvale {

/// A component's requests to the publisher's server: at most one test, one download and one upload at a time.
/// A second of a kind is dropped without a callback, and nothing is retried.
///
/// When the owner is disabled or destroyed, or the manager goes, a request that was sent still reaches the
/// server, but its answer is ignored and its kind is free again.
class NetworkManager {
public:
    /// Gets the body after a success, and the error's text after a failure.
    using AzioneTesto = std::function<void(const std::string&)>;

    /// Seconds.
    static constexpr int kTimeOut = 20;

    explicit NetworkManager(Ref<Component> scriptPadre) : scriptPadre(scriptPadre) {}
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    Ref<Component> scriptPadre;
    /// The last connection test's result.
    bool connesso = false;
    bool isCheckingConnection = false;
    bool isScaricandoValore = false;
    bool isCaricandoValore = false;

    void CheckConnection(Action callbackSuccesso = {}, Action callbackFallimento = {},
                         int tempoTimeOut = kTimeOut,
                         const std::string& urlDaTestare = Indirizzi::TestConnessione(), bool debug = true);

    void ScaricaValore(const std::string& urlFileTXT, AzioneTesto callbackSuccesso = {},
                       AzioneTesto callbackFallimento = {}, int tempoTimeOut = kTimeOut);
    void ScaricaValore(const std::string& urlFileTXT, const EventoParametroStringa& callbackSuccesso,
                       const EventoParametroStringa& callbackFallimento = {}, int tempoTimeOut = kTimeOut);

    void CaricaValore(const std::string& urlDoveCaricare, const WebForm& formDaCaricare,
                      AzioneTesto callbackSuccesso = {}, AzioneTesto callbackFallimento = {},
                      int tempoTimeOut = kTimeOut);
    void CaricaValore(const std::string& urlDoveCaricare, const WebForm& formDaCaricare,
                      const EventoParametroStringa& callbackSuccesso,
                      const EventoParametroStringa& callbackFallimento = {}, int tempoTimeOut = kTimeOut);
    /// These two post the text as the single field "ValoreCaricato".
    void CaricaValore(const std::string& urlDoveCaricare, const std::string& valoreDaCaricare,
                      AzioneTesto callbackSuccesso = {}, AzioneTesto callbackFallimento = {},
                      int tempoTimeOut = kTimeOut);
    void CaricaValore(const std::string& urlDoveCaricare, const std::string& valoreDaCaricare,
                      const EventoParametroStringa& callbackSuccesso,
                      const EventoParametroStringa& callbackFallimento = {}, int tempoTimeOut = kTimeOut);

    static void AzioneVuota() {}

private:
    using Esito = std::function<void(const WebResult&)>;

    bool PuoPartire(bool occupato) const;
    Routine Attendi(WebRequest richiesta, bool NetworkManager::* occupato, Esito esito);

    RoutineHandle test_;
    RoutineHandle download_;
    RoutineHandle upload_;
};

}  // namespace brenvale
