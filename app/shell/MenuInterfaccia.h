#pragma once

#include "app/shell/TipoMenu.h"
#include "engine/scene/Node.h"

namespace brenvale {

class AlphaGroup;
class ControllerMenu;
class Transizione;

/// The base of the menu's panels: brings one in and out, with the menu's input off while it moves.
class MenuInterfaccia : public Component {
public:
    explicit MenuInterfaccia(TipoMenu tipo = TipoMenu::ScrollView) : tipoMenu(tipo) {}

    TipoMenu tipoMenu;
    bool canUseBackButton = true;
    /// Both are taken from the panel's own node when it is added.
    Ref<Transizione> transizione;
    Ref<AlphaGroup> canvasGroup;
    Ref<ControllerMenu> controllerMenu;

    /// Also records this as the open panel.
    void Entra(Action alTermine = {});
    /// Leaves the record of the open panel to `Chiudi`.
    void Esci(Action alTermine = {});
    void SetInterazione(bool valore);
    ControllerMenu& PrendiControllerMenu();
    /// What the back key does.
    virtual void Chiudi() {}

    void onAttach() override;

protected:
    void TornaAllaLista();

private:
    void MovimentoFinito(const Action& alTermine);
};

}  // namespace brenvale
