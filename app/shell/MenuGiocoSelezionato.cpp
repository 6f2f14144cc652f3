/*
 * Fills the panel of one chosen game and starts a match from it, at once for two players or by way
 * of the difficulty panel. The tutorial button depends on the language and on the link, which
 * arrive separately, so onFirstFrame and CaricaMenu both work out its visibility again.
 */
#include "app/shell/MenuGiocoSelezionato.h"

#include "app/services/Traduzione_UI.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"

namespace brenvale {
namespace {

bool isChinese(Language language) {
    return language == Language::Chinese || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

}  // namespace

void MenuGiocoSelezionato::onFirstFrame() {
    lingua = Application::systemLanguage();
    AggiornaPulsanteTutorial();
}

void MenuGiocoSelezionato::CaricaMenu(const Gioco& gioco) {
    immagineMaschera->setColor(gioco.coloreSfondoGioco);
    immagineBanner->setSprite(gioco.immagineHeader);
    immagineBannerMirror->setSprite(gioco.immagineHeader);
    scrittaTitolo->Mostra(gioco.nome);
    scrittaDescrizione->Mostra(gioco.descrizione);
    urlTutorial = gioco.tutorialYoutube;
    AggiornaPulsanteTutorial();
}

void MenuGiocoSelezionato::AggiornaPulsanteTutorial() {
    if (pulsanteTutorial) pulsanteTutorial->setActive(!urlTutorial.empty() && !isChinese(lingua));
}

void MenuGiocoSelezionato::ApriTutorial() const {
    Application::openLink(urlTutorial);
}

void MenuGiocoSelezionato::PremiPulsanteVSHuman() const {
    Controller::Instance()->GiocoPlayerVSPlayer();
}

void MenuGiocoSelezionato::PremiPulsanteVSCPU() {
    Controller::Instance()->SetCPU(true);
    // This panel's node is switched off only when the difficulty panel has finished coming in, so
    // it stays in view behind the movement.
    menuSelettoreDifficolta->Entra(callback(node(), &Node::setActive, false));
}

void MenuGiocoSelezionato::Chiudi() {
    TornaAllaLista();
    // The background returns as the exit starts, not when it ends.
    PrendiControllerMenu().SetSfondoAttivo(true);
}

}  // namespace brenvale
