/*
 * Runs each web request as a coroutine on the owner component and hands the answer to the caller's
 * callbacks. A public call checks that its kind is free and the owner's node is active, then
 * starts Attendi with the request and an outcome handler. The event overloads wrap their events as
 * functions and the plain-text overloads build a form, so each kind has one function that does the
 * work. Attendi holds the kind's busy flag while it polls and clears it before the handler runs.
 */
#include "app/services/NetworkManager.h"

#include <utility>

#include "engine/scene/World.h"

namespace brenvale {
namespace {

using AzioneTesto = NetworkManager::AzioneTesto;

void LogErrore(const std::string& etichetta, const WebResult& risultato) {
    Log::info("<color='red'>♣ " + etichetta + ":" + risultato.text + "</color>");
}

// The label is kept as a bare pointer, so it must outlive the request; the string literals passed
// here do. An empty callback is skipped, but a failure is logged either way.
auto EsitoConTesto(const char* etichetta, AzioneTesto successo, AzioneTesto fallimento) {
    return [etichetta, successo = std::move(successo),
            fallimento = std::move(fallimento)](const WebResult& risultato) {
        if (!risultato.succeeded()) LogErrore(etichetta, risultato);
        if (const AzioneTesto& azione = risultato.succeeded() ? successo : fallimento) azione(risultato.text);
    };
}

// The event is captured by copy, because the answer comes frames later, when the caller's
// reference may have gone.
AzioneTesto ComeAzione(const EventoParametroStringa& evento) {
    return [evento](const std::string& testo) { evento.invoke(testo); };
}

}  // namespace

NetworkManager::~NetworkManager() {
    if (!World::exists()) return;
    // Attendi and the test's handler hold `this`, so no routine may run on after the manager has
    // gone.
    for (const RoutineHandle routine : {test_, download_, upload_}) routine.stop();
}

void NetworkManager::CheckConnection(Action callbackSuccesso, Action callbackFallimento, int tempoTimeOut,
                                     const std::string& urlDaTestare, bool debug) {
    if (!PuoPartire(isCheckingConnection)) return;
    Esito esito = [this, debug, successo = std::move(callbackSuccesso),
                   fallimento = std::move(callbackFallimento)](const WebResult& risultato) {
        // Keeps its old value until an answer comes, and is set before the callback so that the
        // callback can read it.
        connesso = risultato.succeeded();
        if (!connesso && debug) LogErrore("Connessione a Norvessa assente", risultato);
        if (const Action& azione = connesso ? successo : fallimento) azione();
    };
    test_ = scriptPadre->startRoutine(Attendi(WebRequest::get(urlDaTestare, tempoTimeOut),
                                              &NetworkManager::isCheckingConnection, std::move(esito)));
}

void NetworkManager::ScaricaValore(const std::string& urlFileTXT, AzioneTesto callbackSuccesso,
                                   AzioneTesto callbackFallimento, int tempoTimeOut) {
    if (!PuoPartire(isScaricandoValore)) return;
    download_ = scriptPadre->startRoutine(
        Attendi(WebRequest::get(urlFileTXT, tempoTimeOut), &NetworkManager::isScaricandoValore,
                EsitoConTesto("SCARICA VALORE", std::move(callbackSuccesso), std::move(callbackFallimento))));
}

void NetworkManager::ScaricaValore(const std::string& urlFileTXT,
                                   const EventoParametroStringa& callbackSuccesso,
                                   const EventoParametroStringa& callbackFallimento, int tempoTimeOut) {
    ScaricaValore(urlFileTXT, ComeAzione(callbackSuccesso), ComeAzione(callbackFallimento), tempoTimeOut);
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare, const WebForm& formDaCaricare,
                                  AzioneTesto callbackSuccesso, AzioneTesto callbackFallimento,
                                  int tempoTimeOut) {
    if (!PuoPartire(isCaricandoValore)) return;
    upload_ = scriptPadre->startRoutine(Attendi(
        WebRequest::post(urlDoveCaricare, formDaCaricare, tempoTimeOut), &NetworkManager::isCaricandoValore,
        EsitoConTesto("CARICA VALORE", std::move(callbackSuccesso), std::move(callbackFallimento))));
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare, const WebForm& formDaCaricare,
                                  const EventoParametroStringa& callbackSuccesso,
                                  const EventoParametroStringa& callbackFallimento, int tempoTimeOut) {
    CaricaValore(urlDoveCaricare, formDaCaricare, ComeAzione(callbackSuccesso),
                 ComeAzione(callbackFallimento), tempoTimeOut);
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare, const std::string& valoreDaCaricare,
                                  AzioneTesto callbackSuccesso, AzioneTesto callbackFallimento,
                                  int tempoTimeOut) {
    CaricaValore(urlDoveCaricare, WebForm().add("ValoreCaricato", valoreDaCaricare),
                 std::move(callbackSuccesso), std::move(callbackFallimento), tempoTimeOut);
}

void NetworkManager::CaricaValore(const std::string& urlDoveCaricare, const std::string& valoreDaCaricare,
                                  const EventoParametroStringa& callbackSuccesso,
                                  const EventoParametroStringa& callbackFallimento, int tempoTimeOut) {
    CaricaValore(urlDoveCaricare, valoreDaCaricare, ComeAzione(callbackSuccesso),
                 ComeAzione(callbackFallimento), tempoTimeOut);
}

// A missing owner or an inactive node also refuses the request, and the caller gets no sign of it.
bool NetworkManager::PuoPartire(bool occupato) const {
    return !occupato && scriptPadre && scriptPadre->node().isActiveInScene();
}

/// The answer never comes inside the call that asked for it, not even to an address that is refused at once.
Routine NetworkManager::Attendi(WebRequest richiesta, bool NetworkManager::* occupato, Esito esito) {
    {
        this->*occupato = true;
        // Clears the flag on both ways out of the block, the early co_return and the normal end.
        const ScopeExit libera([this, occupato] { this->*occupato = false; });
        do {
            co_await nextFrame();
            // Checked before isDone, so an answer that arrives in the frame of the disabling is
            // ignored too.
            if (!scriptPadre->isEnabled()) co_return;
        } while (!richiesta.isDone());
    }
    // Runs after the block has freed the kind, so a callback can start the next request of the
    // same kind at once; inside the block, PuoPartire would refuse it.
    esito(richiesta.result());
}

}  // namespace brenvale
