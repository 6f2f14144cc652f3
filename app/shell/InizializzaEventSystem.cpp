/*
 * After a delay in real time, plays one complete press on a button from code: hover, submit, press
 * and release, all with the same default PointerEvent.
 */
#include "app/shell/InizializzaEventSystem.h"

#include "engine/ui/EventSystem.h"

namespace brenvale {

Routine InizializzaEventSystem::Inizializza() {
    co_await realSeconds(delayInizializzazione);
    const PointerEvent pointer;
    EventSystem::send(bottone, &HoverHandler::onPointerEnter, pointer);
    EventSystem::send(bottone, &SubmitHandler::onSubmit, pointer);
    EventSystem::send(bottone, &PressHandler::onPointerDown, pointer);
    EventSystem::send(bottone, &PressHandler::onPointerUp, pointer);
}

}  // namespace brenvale
