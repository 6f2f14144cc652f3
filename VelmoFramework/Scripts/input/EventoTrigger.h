#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brenvale {

/// Raises an event on its first frame, whenever it is enabled, or both.
class EventoTrigger : public Component {
public:
    bool onStart = true;
    bool onEnabled = false;
    /// Also calls the member that `sendMessage` names, as in "Classe.metodo", before the event.
    bool usaSendMessage = false;
    std::string sendMessage;
    /// Fires only when a tree has bound a listener.
    Event<> evento;

    void ChiamaEvento();

    void onFirstFrame() override;
    void onEnable() override;
};

}  // namespace brenvale
