#include "app/shell/ControllerMenu.h"

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/CrossPromotion.h"
#include "app/services/MoreGames.h"
#include "app/services/ValutaApp.h"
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
    if (RispondiAllaFinestra()) return;
    if (!menuAperto) {
        if (!MoreGames::IsAttivo()) CompariToastUscita();
    } else if (menuAperto->canUseBackButton) {
        menuAperto->Chiudi();
    }
}

// The offer of another app and the rating question lie over the menu but are none of its panels. Without
// this, the key would bring up the notice behind them, and a second press would quit with them unanswered.
bool ControllerMenu::RispondiAllaFinestra() {
    const Ref<CrossPromotion> promotion = Controller::Instance()->crossPromotion;
    if (promotion && promotion->interfaccia && promotion->interfaccia->isActive()) {
        promotion->BottoneNonMiInteressaPremuto();
        return true;
    }
    if (!ValutaApp::IsCreato()) return false;
    ValutaApp& rating = *ValutaApp::Instance();
    if (!rating.finestraValutazione || !rating.finestraValutazione->isActive()) return false;
    rating.ValutaDopo();
    return true;
}

}  // namespace brenvale
