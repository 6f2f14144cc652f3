/*
 * Starts the advertising service shortly after the first frame and shows ads within a limit for
 * each kind. A show method sees to the initialization, checks the limit and the service's
 * readiness, counts the ad and asks for it. For a rewarded video the caller's two callbacks wait
 * in the object until OnAdFinish takes them out and runs the one that fits the result.
 */
#include "app/services/AdManager.h"

#include <utility>

namespace brenvale {

Routine AdManager::Avvia() {
    co_await seconds(delayInizializzazione);
    Inizializza();
    advertising().onReady.listen(this, &AdManager::OnAdReady);
    advertising().onError.listen(this, &AdManager::OnAdError);
    advertising().onStart.listen(this, &AdManager::OnAdStart);
    advertising().onFinish.listen(this, &AdManager::OnAdFinish);
}

void AdManager::Inizializza() const {
    // Lets the show methods call this every time, even before the delay in Avvia has passed: an
    // initialized service is left as it is.
    if (!Advertising::isSupported() || advertising().isInitialized()) return;
    advertising().initialize(gameIdAndroid, testMode);
    Log::info("ADVERTISING: Inizializzato!");
}

bool AdManager::CheckAd() const {
    return !simulaConnessioneAssente && advertising().isReady() && adMostrati < adMassimiInUnaSessione;
}

void AdManager::ShowAd() {
    Inizializza();
    if (!CheckAd()) return;
    ++adMostrati;
    advertising().show();
}

bool AdManager::CheckRewardedAd() const {
    return !simulaConnessioneAssente && advertising().isReady(Advertising::kRewardedPlacement) &&
           rewardedAdMostrati < rewardedAdMassimiInUnaSessione;
}

void AdManager::ShowRewardedAd(Action callbackSuccesso, Action callbackFallimento) {
    Inizializza();
    if (!CheckRewardedAd()) return;
    // Stored only once the check has passed, so a refused request leaves the callbacks of an
    // earlier one in place.
    callbackSuccessoRewardedAd = std::move(callbackSuccesso);
    callbackFallimentoRewardedAd = std::move(callbackFallimento);
    ++rewardedAdMostrati;
    advertising().show(Advertising::kRewardedPlacement);
}

void AdManager::OnAdError(const std::string& messaggio) {
    Log::warning("ADVERTISING: " + messaggio);
}

void AdManager::OnAdFinish(const std::string& placement, AdResult risultato) {
    // Taken first, because a callback may ask for the next video.
    const Action successo = std::exchange(callbackSuccessoRewardedAd, nullptr);
    const Action fallimento = std::exchange(callbackFallimentoRewardedAd, nullptr);
    if (placement != Advertising::kRewardedPlacement) return;
    // Any result but Finished takes the failure callback, and an empty callback is passed over.
    if (const Action& esito = risultato == AdResult::Finished ? successo : fallimento) esito();
    if (risultato == AdResult::Failed)
        Log::warning("ADVERTISING: a causa di un errore l'AD non è stato completato");
}

}  // namespace brenvale
