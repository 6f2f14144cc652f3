/*
 * Both hooks lead to ChiamaEvento, which sends the named message before the bound event; with both
 * flags set, each hook raises them.
 */
#include "VelmoFramework/Scripts/input/EventoTrigger.h"

#include "VelmoFramework/Scripts/foundations/Messaggi.h"

namespace brenvale {

void EventoTrigger::ChiamaEvento() {
    if (usaSendMessage) VelmoFramework::SendMessage(sendMessage);
    if (evento.isBound()) evento.invoke();
}

void EventoTrigger::onFirstFrame() {
    if (onStart) ChiamaEvento();
}

void EventoTrigger::onEnable() {
    if (onEnabled) ChiamaEvento();
}

}  // namespace brenvale
