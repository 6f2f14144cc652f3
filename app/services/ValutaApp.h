#pragma once

#include <cstdint>
#include <string>

#include "VelmoFramework/Scripts/foundations/Singleton.h"

namespace brenvale {

/// Asks a player of long standing to rate the app, until the question has had an answer.
class ValutaApp : public Singleton<ValutaApp> {
public:
    struct ParametriMail {
        std::string mail;
        std::string oggetto = "What I don't like";
        std::string messaggio;
    };

    static constexpr const char* kChiaveRisposto = "ValutaApp_promptValutaMostrato";
    static constexpr const char* kChiaveAccensioni = "ValutaApp_accensioni";
    static constexpr const char* kChiavePrimoAccesso = "ValutaApp_dataPrimoAccesso";
    static constexpr std::int64_t kTickAlGiorno = 864'000'000'000;

    std::string linkAppStoreIOS;
    /// Opened on every platform.
    std::string linkPlayStoreAndroid;
    ParametriMail parametriMail;
    int accensioniNecessarie = 15;
    int giorniNecessari = 5;
    /// With none, nothing is ever asked.
    Ref<Node> finestraValutazione;
    int accensioni = 0;
    /// As `Application::localTicks`.
    std::int64_t dataPrimoAccesso = 0;
    /// The answer in this run was "later".
    bool promptMostratoInQuestaSessione = false;

    /// Shows the window if the question is due.
    void ChiediValutazione() const;

    // The four answers.
    void ValutaYes() const;
    void ValutaNo() const;
    void ValutaDopo();
    void SpedisciMail() const;

    void ApriMarket() const;
    void MostraPrompt() const { ChiediValutazione(); }
    static void CancellaSalvataggio();

    void onFirstFrame() override;

private:
    void CaricaPrimoAccesso();
    void RegistraRisposta() const;
};

}  // namespace brenvale
