/*
 * Moves a panel in or out through its Transizione and keeps input off until the movement ends.
 * Entra and Esci wrap the caller's action in MovimentoFinito, which closes both paths.
 */
#include "app/shell/MenuInterfaccia.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/shell/ControllerMenu.h"
#include "engine/ui/AlphaGroup.h"

namespace brenvale {

void MenuInterfaccia::onAttach() {
    transizione = node().get<Transizione>();
    canvasGroup = node().get<AlphaGroup>();
}

void MenuInterfaccia::Entra(Action alTermine) {
    PrendiControllerMenu().toastUscita->setActive(false);
    PrendiControllerMenu().ImpostaMenuAperto(this);
    SetInterazione(false);
    transizione->Appari(callback(this, &MenuInterfaccia::MovimentoFinito, std::move(alTermine)));
}

void MenuInterfaccia::Esci(Action alTermine) {
    if (!node().isActive()) return;  // No exit would play, and nothing would turn the input on again.
    SetInterazione(false);
    transizione->Scompari(callback(this, &MenuInterfaccia::MovimentoFinito, std::move(alTermine)));
}

void MenuInterfaccia::MovimentoFinito(const Action& alTermine) {
    // Input comes back before the action runs, so an action that starts another movement can turn
    // it off again and have that hold.
    SetInterazione(true);
    if (alTermine) alTermine();
}

void MenuInterfaccia::SetInterazione(bool valore) {
    canvasGroup->setInteractable(valore);
    PrendiControllerMenu().SetInterazioneAttiva(valore);
}

ControllerMenu& MenuInterfaccia::PrendiControllerMenu() {
    if (!controllerMenu) controllerMenu = ControllerMenu::Instance();
    return *controllerMenu;
}

void MenuInterfaccia::TornaAllaLista() {
    // On an inactive node Esci does nothing, but the record of the open panel is still cleared.
    Esci();
    PrendiControllerMenu().ImpostaMenuAperto(nullptr);
}

}  // namespace brenvale
