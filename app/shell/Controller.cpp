// Start-up, the loading cover and ad pacing. A match's life is in ControllerMatch.cpp, and its display in
// ControllerDisplay.cpp.
#include "app/shell/Controller.h"

#include <limits>

#include "VelmoFramework/Scripts/audio/MusicManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/CrossPromotion.h"
#include "app/services/MoreGames.h"
#include "app/services/OpzioniManager.h"
#include "app/shell/ControllerMenu.h"
#include "engine/render/Preload.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectMask.h"

namespace brenvale {
namespace {

constexpr const char* kLaunchesKey = "accensioni";
constexpr int kStartFrameRate = 60;
constexpr float kSettleSeconds = 0.2F;
constexpr float kSecondsBeforeMusic = 1;
constexpr float kSecondsBeforeMenu = 1;

/// The player's own cap prevails, whether the options are loaded before this or after.
void setUpScreen() {
    Application::setTargetFrameRate(kStartFrameRate);
    if (OpzioniManager::IsCreato()) OpzioniManager::Instance()->ApplicaImpostazioni();
    Application::setScreenMaySleep(false);
}

}  // namespace

void Controller::onFirstFrame() {
    startRoutine(AvviaApp());
}

// Start-up is spread over about 2.2 s (0.2 + 1 + 1). Menu input goes off after the first wait and
// comes back only with DisattivaLoader at the end, so the steps between run behind the cover.
Routine Controller::AvviaApp() {
    co_await seconds(kSettleSeconds);
    controllerMenu->SetInterazioneAttiva(false);
    setUpScreen();
    // Must come before the cross-promotion call at the end, which is handed the count raised here.
    ContaAccensione();
    Preload::shaders();

    co_await seconds(kSecondsBeforeMusic);
    MusicManager::Instance()->ImpostaVolumeMassimo(volumeMusica);
    // CostruisciPartita hides the menu node, so an inactive menu means its music has no place
    // here.
    if (menu->isActive()) SuonaMusicaMenu();

    co_await seconds(kSecondsBeforeMenu);
    DisattivaLoader();
    crossPromotion->MostraAppCrossPromotion(accensioni);
}

void Controller::ContaAccensione() {
    const int before = Preferences::getInt(kLaunchesKey);
    // The count stays at the largest int once it gets there, since adding one more would overflow.
    accensioni = before < std::numeric_limits<int>::max() ? before + 1 : before;
    Preferences::setInt(kLaunchesKey, accensioni);
    Preferences::save();
}

void Controller::SuonaMusicaMenu() {
    constexpr float kFadeInSeconds = 1;
    MusicManager::Instance()->Play(kMusicaMenu, kFadeInSeconds);
}

void Controller::onFrame() {
    // Time adds up only while no ad is due. Once it reaches the limit the flag stays up and the
    // timer is held at 0, until DopoLaVittoria shows the ad and lowers the flag. With a limit of 0
    // an ad is due from the first frame.
    if (!shouldShowAd && timerAd < secondiPerMostrarePubblicita) {
        timerAd += Time::delta();
    } else {
        shouldShowAd = true;
        timerAd = 0;
    }
}

void Controller::AttivaLoader() {
    TransizioneExtensionMethod::Appari(loader);
    // Input goes off as the fade begins, not when it ends, so a second tap cannot reach the menu
    // through a half-shown cover.
    controllerMenu->SetInterazioneAttiva(false);
}

void Controller::DisattivaLoader() {
    TransizioneExtensionMethod::Scompari(loader);
    controllerMenu->SetInterazioneAttiva(true);
}

void Controller::AttivaLoaderImmediatamente() {
    loader->setActive(false);  // Ends a fade that is under way.
    loader->setActive(true);
    // A fade that was cut short can leave the group partly transparent.
    if (const Ref<AlphaGroup> group = loader->get<AlphaGroup>()) group->setAlpha(1);
    controllerMenu->SetInterazioneAttiva(false);
}

void Controller::DisattivaLoaderImmediatamente() {
    loader->setActive(false);
    controllerMenu->SetInterazioneAttiva(true);
}

void Controller::AttivaMask2D() {
    mascheraScrollView->setEnabled(true);
}

void Controller::DisattivaMask2D() {
    mascheraScrollView->setEnabled(false);
}

bool Controller::IsMenuView() const {
    // Turns false as soon as a launch is accepted, while the menu is still on screen behind the
    // incoming cover.
    return !controllerMenu->isInGioco;
}

void Controller::GarbageCollect() {
    Application::collectMemory();
}

void Controller::MostraMoreGames() {
    // Left up, the notice would make the next back press on the menu quit, because
    // CompariToastUscita takes a visible notice as the first press.
    controllerMenu->toastUscita->setActive(false);
    MoreGames::Istanzia();
}

void Controller::Esci() {
    Log::info("Esco dal gioco...");
    Application::quit();
}

}  // namespace brenvale
