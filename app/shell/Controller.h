#pragma once

#include <optional>

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "app/match/Difficolta.h"
#include "app/match/Giocatore.h"
#include "app/shell/Gioco.h"

namespace brenvale {

class AudioPlayer;
class ControllerMenu;
class Cooldown;
class CrossPromotion;
class FasciaPunteggi;
class MenuGiocoSelezionato;
class RectMask;
class UiRect;
class UiText;

/// The app's one controller. It starts the app, launches the chosen game, keeps the display of a match,
/// runs the victory sequence and brings the menu back.
class Controller : public Singleton<Controller> {
public:
    enum class TipoMenuUI { Completo, SoloUscita };

    /// The scale at which a score text rests between pulses.
    static constexpr float kScalaPunteggio = 0.5F;
    /// Resource paths.
    static constexpr const char* kCartellaGiochi = "Giochi/";
    static constexpr const char* kMusicaMenu = "Musiche/MainMenu";

    /// The chosen match is one person against the computer, at this level.
    bool CPU = false;
    Difficolta impostazioneDifficolta = Difficolta::Easy;
    /// The time of use after which an interstitial is due.
    float secondiPerMostrarePubblicita = 0;
    /// Wins in this run of the app.
    int vittorieRosse = 0;
    int vittorieBlu = 0;
    /// Launches of the app, this one included.
    int accensioni = 0;
    float volumeMusica = 0.4F;

    Ref<ControllerMenu> controllerMenu;
    /// The root of a match's display.
    Ref<Node> UI;
    Ref<UiRect> UI_gruppoPunteggio;
    Ref<UiRect> UI_gruppoUscita;
    Ref<UiRect> posizionePunteggioInAlto;
    Ref<UiRect> posizionePunteggioInBasso;
    Ref<UiRect> posizionePunteggioInCentro;
    Ref<UiRect> posizioneEsciInAlto;
    Ref<UiRect> posizioneEsciInBasso;
    Ref<UiRect> posizioneEsciInCentro;
    Ref<UiText> scrittaPuntiROSSO;
    Ref<UiText> scrittaPuntiBLU;
    Ref<Node> turnoGiocatoreRosso;
    Ref<Node> turnoGiocatoreRossoBlocco;
    Ref<Node> turnoGiocatoreBlu;
    Ref<Node> turnoGiocatoreBluBlocco;
    Ref<Node> vittoriaBlu;
    Ref<Node> vittoriaRossa;
    Ref<RectMask> mascheraScrollView;
    Ref<AudioPlayer> suonoVittoria;
    Ref<Cooldown> cooldown;
    Ref<FasciaPunteggi> fasciaPunteggi;
    /// The loading cover.
    Ref<Node> loader;
    Event<> callbackScenaChiusa;
    Ref<CrossPromotion> crossPromotion;
    Ref<MenuGiocoSelezionato> scriptMenuGiocoSelezionato;
    Color coloreRosso;
    Color coloreBlu;

    /// The running game's tree.
    Ref<Node> scenaAttiva;
    std::optional<Gioco> giocoSelezionato;
    Ref<Node> menu;
    bool shouldShowAd = false;
    float timerAd = 0;
    /// The match is decided; it cannot be closed until the victory sequence does so.
    bool vinto = false;
    bool isLoadingScena = false;

    int vittorieTotali() const { return vittorieRosse + vittorieBlu; }

    // For the games.

    /// Shows a side's score.
    void Punto(Giocatore giocatore, int punteggio, bool lampeggia = true);
    /// Shows a side's turn marker and its blocker, which take themselves away again.
    void Turno(Giocatore giocatore);
    Color PrendiColoreGiocatore(Giocatore giocatore) const;
    void AttivaCoolDown(Action metodoDaChiamareDopoCooldown = {});
    /// Shows the banner, counts the win and closes the match 2 s later. Ignored once the match is closing,
    /// but not guarded against a second call before that: ControllerLivello::Vittoria is.
    void Vittoria(Giocatore giocatore);

    void MettiUIPunteggioInAlto();
    void MettiUIPunteggioInCentro();
    void MettiUIPunteggioInBasso();
    void MettiUIEsciInAlto();
    void MettiUIEsciInCentro();
    void MettiUIEsciInBasso();
    void NascondiUIPunteggio();
    void MostraUIPunteggio();

    // For the menus.

    void SelezionaScena(const Gioco& gioco);
    void GiocoPlayerVSPlayer();
    void GiocoPlayerVSCPU(Difficolta difficolta);
    void AttivaScenaSelezionata();
    /// Does nothing during a victory, a launch or another close.
    void ChiudiScena();
    /// Restarts the game in the same mode. Does nothing during a victory or a launch.
    void ResettaScenaAttiva();
    void ChiudiTurni();
    void AssegnaPuntoVittoria(Giocatore giocatore);

    void AttivaMenu(TipoMenuUI tipoMenu = TipoMenuUI::Completo);
    void DisattivaMenu();
    void AttivaLoader();
    void DisattivaLoader();
    void AttivaLoaderImmediatamente();
    void DisattivaLoaderImmediatamente();
    void AttivaMask2D();
    void DisattivaMask2D();
    void CooldownDevelopment();
    void CooldownRelease();
    void TestAttivaCoolDown() { AttivaCoolDown(); }
    void SetCPU(bool cpu) { CPU = cpu; }
    bool IsMenuView() const;
    static void GarbageCollect();
    void MostraMoreGames();
    static void Esci();

    void onFirstFrame() override;
    void onFrame() override;

private:
    Routine AvviaApp();
    void ContaAccensione();
    static void SuonaMusicaMenu();
    void CostruisciPartita();
    void ConcludiVittoria(Giocatore giocatore);
    void DopoLaVittoria(Giocatore giocatore);
    void SmontaPartita();
    void RipristinaUI();
    void TornaAlMenu();
    /// Runs a step once the loading cover has come in. Nothing cancels it, or the cover would never leave.
    void DietroIlLoader(void (Controller::*passo)());

    /// From a close request until the game's tree is gone.
    bool inChiusura_ = false;
};

}  // namespace brenvale
