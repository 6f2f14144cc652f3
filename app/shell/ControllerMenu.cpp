#include "app/shell/ControllerMenu.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/MoreGames.h"
#include "app/shell/Controller.h"
#include "app/shell/MenuInterfaccia.h"
#include "engine/input/Input.h"
#include "engine/services/Advertising.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Canvas.h"

namespace brenvale {

void ControllerMenu::SetInterazioneAttiva(bool valore) {
    interazioneAttiva = valore;
    intercettatore->setActive(!valore);
}

void ControllerMenu::ImpostaMenuAperto(Ref<MenuInterfaccia> menu) {
    menuAperto = menu;
    tipoMenuAperto = menu ? menu->tipoMenu : TipoMenu::ScrollView;
}

void ControllerMenu::ApriMenuOpzioni() {
    menuOpzioni->Entra();
}

void ControllerMenu::ApriMenuSuggerimenti() {
    menuSuggerimenti->Entra();
}

void ControllerMenu::CompariToastUscita() {
    if (IsToastUscitaAttivo()) {
        Controller::Esci();
    } else {
        TransizioneExtensionMethod::Appari(toastUscita);
    }
}

bool ControllerMenu::IsToastUscitaAttivo() const {
    return toastUscita->isActive();
}

void ControllerMenu::SetSfondoAttivo(bool valore) {
    canvasScrollView->setEnabled(valore);
    if (!valore) toastUscita->setActive(false);
}

// During a match the panel on record is hidden: its exit would never finish, and input would stay off.
void ControllerMenu::onFrame() {
    if (interazioneAttiva && !isInGioco && Input::keyWentDown(Key::Escape)) Indietro();
}

void ControllerMenu::Indietro() {
    if (advertising().isShowing() || ShareSheet::isOpen()) return;  // They take the key themselves.
    if (!menuAperto) {
        if (!MoreGames::IsAttivo()) CompariToastUscita();
    } else if (menuAperto->canUseBackButton) {
        menuAperto->Chiudi();
    }
}

}  // namespace brenvale
