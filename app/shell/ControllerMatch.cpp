// The life of a match: choice, launch, victory and close.
#include "VelmoFramework/Scripts/audio/MusicManager.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/match/Cooldown.h"
#include "app/services/AdManager.h"
#include "app/services/ValutaApp.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "app/shell/FasciaPunteggi.h"
#include "app/shell/MenuGiocoSelezionato.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Preload.h"
#include "engine/scene/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

constexpr float kCoverSeconds = 0.2F;
constexpr float kMusicFadeOutSeconds = 2;
constexpr float kBannerSeconds = 2;
/// From the end of the banner until the menu is in full view.
constexpr float kSecondsBeforeTally = 0.6F;

/// Undoes what a game may have done to the whole world.
void resetWorld() {
    Physics2D::setGravity(Physics2D::kDefaultGravity);
    Physics3D::setGravity(Physics3D::kDefaultGravity);
    Time::setScale(1);
}

}  // namespace

void Controller::SelezionaScena(const Gioco& gioco) {
    giocoSelezionato = gioco;
    scriptMenuGiocoSelezionato->CaricaMenu(gioco);
    // The callback holds its own copies of the menu reference and the picture, so it does not
    // depend on `gioco` outliving this call.
    scriptMenuGiocoSelezionato->Entra([menu = controllerMenu, immagine = gioco.immagineHeader] {
        menu->SetSfondoAttivo(false);
        // While the player reads, nothing moves that could stutter.
        Application::unloadUnusedResources();
        Preload::picturesBeside(immagine);
    });
}

void Controller::GiocoPlayerVSPlayer() {
    // AttivaScenaSelezionata makes the same check, but by then the mode of the match being
    // launched would already have been changed.
    if (isLoadingScena) return;
    CPU = false;
    AttivaScenaSelezionata();
}

void Controller::GiocoPlayerVSCPU(Difficolta difficolta) {
    if (isLoadingScena) return;
    CPU = true;
    impostazioneDifficolta = difficolta;
    AttivaScenaSelezionata();
}

void Controller::AttivaScenaSelezionata() {
    // The flag stays up until CostruisciPartita has run, so a second tap cannot queue a second
    // match.
    if (isLoadingScena || !giocoSelezionato) return;
    isLoadingScena = true;
    controllerMenu->isInGioco = true;
    MusicManager::Instance()->Stop(kMusicFadeOutSeconds);
    AttivaLoader();
    Analytics::record(giocoSelezionato->id);
    Analytics::record(CPU ? "SinglePlayer" : "MultiPlayer");
    DietroIlLoader(&Controller::CostruisciPartita);
}

void Controller::DietroIlLoader(void (Controller::*passo)()) {
    // ChiudiScena cancels all tweens, and a step queued here has to outlast that.
    VelmoTween::DelayedCall(node(), callback(this, passo), kCoverSeconds)->SetNonCancellabile();
}

void Controller::CostruisciPartita() {
    vinto = false;
    controllerMenu->isInGioco = true;  // In a restart, the close has just cleared it.
    menu->setActive(false);
    Punto(Giocatore::BLU, 0, false);
    Punto(Giocatore::ROSSO, 0, false);
    TransizioneExtensionMethod::Appari(UI);
    guarded(this,
            [this] { scenaAttiva = instantiateResource(kCartellaGiochi + giocoSelezionato.value().id); });
    // Must be lowered before the branch: ChiudiScena returns at once while a launch is on record,
    // and after a failed build the cover would then stay up for good.
    isLoadingScena = false;
    if (scenaAttiva) {
        DisattivaLoader();
    } else {
        // With no tree to destroy, the close simply brings the menu back and lifts the cover.
        ChiudiScena();
    }
}

void Controller::Vittoria(Giocatore giocatore) {
    if (inChiusura_) return;
    Log::info(std::string("Vince il giocatore ") + (giocatore == Giocatore::ROSSO ? "ROSSO" : "BLU"));
    suonoVittoria->play();
    // Holds off ChiudiScena and ResettaScenaAttiva while the banner shows. The whole sequence
    // takes about 2.6 s: 2 s of banner, then the close, then the tally 0.6 s after the close
    // began.
    vinto = true;
    if (giocatore == Giocatore::ROSSO) {
        vittoriaRossa->setActive(true);
        ++vittorieRosse;
    } else if (giocatore == Giocatore::BLU) {
        vittoriaBlu->setActive(true);
        ++vittorieBlu;
    }
    VelmoTween::DelayedCall(node(), callback(this, &Controller::ConcludiVittoria, giocatore), kBannerSeconds);
}

void Controller::ConcludiVittoria(Giocatore giocatore) {
    // ChiudiScena refuses to run while this is set.
    vinto = false;
    ChiudiScena();
    // Has to be queued after ChiudiScena, whose CancellaTutti would otherwise take this call with
    // it.
    VelmoTween::DelayedCall(node(), callback(this, &Controller::DopoLaVittoria, giocatore),
                            kSecondsBeforeTally);
}

// Runs 0.6 s after the close began. SmontaPartita came at 0.2 s, so the menu is back before the
// band counts up and a pop-up may appear.
void Controller::DopoLaVittoria(Giocatore giocatore) {
    AssegnaPuntoVittoria(giocatore);
    vittoriaBlu->setActive(false);
    vittoriaRossa->setActive(false);
    // An ad that is due takes precedence, so a win never brings both an ad and the rating
    // question. Clearing the flag lets onFrame start timing afresh.
    if (shouldShowAd) {
        AdManager::Instance()->ShowAd();
        shouldShowAd = false;
        timerAd = 0;
    } else if (vittorieTotali() >= 1 && giocatore == Giocatore::ROSSO) {
        ValutaApp::Instance()->ChiediValutazione();
    }
}

void Controller::AssegnaPuntoVittoria(Giocatore giocatore) {
    // The win was already counted in Vittoria; this only brings the band up to date.
    fasciaPunteggi->Punto(giocatore);
}

// The close must come first. Both calls queue a step with the same 0.2 s delay, and the old tree
// has to be torn down before the new one is built, or SmontaPartita would destroy the new match.
// If a close is already under way, only the launch is added.
void Controller::ResettaScenaAttiva() {
    if (vinto) return;
    ChiudiScena();
    AttivaScenaSelezionata();
}

void Controller::ChiudiScena() {
    if (vinto || inChiusura_ || isLoadingScena) return;
    inChiusura_ = true;
    cooldown->Ferma();
    ChiudiTurni();
    // Also drops delayed calls that the game left pending, so none fires into the menu.
    VelmoTween::CancellaTutti();
    if (VFXManager::IsCreato()) VFXManager::Instance()->ResettaEsplosioni();
    AttivaLoader();
    SuonaMusicaMenu();
    DietroIlLoader(&Controller::SmontaPartita);
}

// The game has run on behind the cover, and may have set `vinto` meanwhile. It is hidden first, so that it
// cannot change anything more in what is left of this frame.
void Controller::SmontaPartita() {
    if (scenaAttiva) scenaAttiva->hidden().destroy();
    scenaAttiva = nullptr;
    vinto = false;
    inChiusura_ = false;
    resetWorld();
    RipristinaUI();
    TornaAlMenu();
    Application::unloadUnusedResources();
    GarbageCollect();
    // Comes last, so that any hitch from freeing memory stays behind the cover.
    DisattivaLoader();
}

void Controller::TornaAlMenu() {
    menu->setActive(true);
    callbackScenaChiusa.invoke();
    controllerMenu->isInGioco = false;
    // With no panel on record the back key leads to the exit notice again. The two panels below
    // are switched off directly, without their exits.
    controllerMenu->ImpostaMenuAperto(nullptr);
    controllerMenu->menuSelettoreDifficolta->node().setActive(false);
    controllerMenu->menuGiocoSelezionato->node().setActive(false);
}

}  // namespace brenvale
