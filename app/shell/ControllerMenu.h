#pragma once

#include "VelmoFramework/Scripts/foundations/Singleton.h"
#include "app/shell/TipoMenu.h"

namespace brenvale {

class Canvas;
class MenuInterfaccia;

/// Knows which panel is open, gates the menu's input while something loads or moves, and answers the back
/// key.
class ControllerMenu : public Singleton<ControllerMenu> {
public:
    TipoMenu tipoMenuAperto = TipoMenu::ScrollView;
    Ref<MenuInterfaccia> menuAperto;
    bool interazioneAttiva = false;
    /// A match is being launched or is running.
    bool isInGioco = false;
    Ref<MenuInterfaccia> menuGiocoSelezionato;
    Ref<MenuInterfaccia> menuSelettoreDifficolta;
    Ref<MenuInterfaccia> menuOpzioni;
    Ref<MenuInterfaccia> menuSuggerimenti;
    /// Covers the screen and swallows touches while input is off.
    Ref<Node> intercettatore;
    Ref<Canvas> canvasScrollView;
    /// The notice that one more press of the back key quits.
    Ref<Node> toastUscita;

    void SetInterazioneAttiva(bool valore);
    void ImpostaMenuAperto(Ref<MenuInterfaccia> menu);
    void ApriMenuOpzioni();
    void ApriMenuSuggerimenti();
    /// Quits the app when the notice already shows.
    void CompariToastUscita();
    bool IsToastUscitaAttivo() const;
    /// Switches the game list's canvas, which need not be drawn under a panel that covers it.
    void SetSfondoAttivo(bool valore);

    void onFrame() override;

private:
    void Indietro();
    /// Answers a pop-up window that is up, as its mildest button would. Returns whether one was.
    bool RispondiAllaFinestra();
};

}  // namespace brenvale
