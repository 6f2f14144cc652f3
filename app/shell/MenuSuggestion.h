#pragma once

#include <optional>

#include "app/services/NetworkManager.h"
#include "app/shell/MenuInterfaccia.h"

namespace brenvale {

class Bottone;
class TextField;

/// The form on which a player suggests a game.
class MenuSuggestion : public MenuInterfaccia {
public:
    MenuSuggestion() : MenuInterfaccia(TipoMenu::Suggerimento) {}

    Ref<TextField> inputField;
    Ref<Bottone> bottoneInvia;
    /// Outside the panel, which closes as this appears.
    Ref<Node> ringraziamento;

    /// Lets a text of three characters or more be sent.
    void ValidaInputField() const;
    void Invia();
    void Chiudi() override { TornaAllaLista(); }

    void onEnable() override;

private:
    std::optional<NetworkManager> networkManager_;
};

}  // namespace brenvale
