#pragma once

#include <string>

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "engine/services/Advertising.h"

namespace brenvale {

/// The one gate between the app and the advertising service. It caps both kinds of ad in each run.
class AdManager : public Singleton<AdManager> {
public:
    float delayInizializzazione = 0.1F;
    std::string gameIdAndroid;
    std::string gameIdApple;
    bool testMode = false;
    bool simulaConnessioneAssente = false;
    int adMassimiInUnaSessione = 5;
    int rewardedAdMassimiInUnaSessione = 5;
    int rewardedAdMostrati = 0;
    int adMostrati = 0;
    Action callbackSuccessoRewardedAd;
    Action callbackFallimentoRewardedAd;

    void Inizializza() const;
    bool CheckAd() const;
    void ShowAd();
    bool CheckRewardedAd() const;
    /// When no video can be shown, neither callback is ever called.
    void ShowRewardedAd(Action callbackSuccesso, Action callbackFallimento = {});

    // The service's notifications.
    virtual void OnAdReady(const std::string& /*placement*/) {}
    virtual void OnAdError(const std::string& messaggio);
    virtual void OnAdStart(const std::string& /*placement*/) {}
    virtual void OnAdFinish(const std::string& placement, AdResult risultato);

    void onFirstFrame() override { startRoutine(Avvia()); }

private:
    Routine Avvia();
};

}  // namespace brenvale
