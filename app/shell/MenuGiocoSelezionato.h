#pragma once

#include <string>

#include "app/shell/Gioco.h"
#include "app/shell/MenuInterfaccia.h"

namespace brenvale {

class Image;
class Traduzione_UI;

/// The panel of the chosen game: its picture, name and description, and the two ways to play it.
class MenuGiocoSelezionato : public MenuInterfaccia {
public:
    MenuGiocoSelezionato() : MenuInterfaccia(TipoMenu::GiocoSelezionato) {}

    Ref<Image> immagineBanner;
    Ref<Image> immagineBannerMirror;
    /// Takes the game's colour.
    Ref<Image> immagineMaschera;
    Ref<Traduzione_UI> scrittaTitolo;
    Ref<Traduzione_UI> scrittaDescrizione;
    /// Optional. Hidden for a game with no link, and in Chinese.
    Ref<Node> pulsanteTutorial;
    Ref<MenuInterfaccia> menuSelettoreDifficolta;
    std::string urlTutorial;
    Language lingua = Language::English;

    void CaricaMenu(const Gioco& gioco);
    void ApriTutorial() const;
    void PremiPulsanteVSHuman() const;
    void PremiPulsanteVSCPU();
    void Chiudi() override;

    void onFirstFrame() override;

private:
    void AggiornaPulsanteTutorial();
};

}  // namespace brenvale
