/*
 * Wraps node calls with the checks that callers would otherwise repeat, and defers a call by one
 * frame through a routine owned by the caller's component.
 */
#include "VelmoFramework/Scripts/foundations/Oggetti.h"

namespace brenvale::VelmoFramework {
namespace {

Routine ChiamaAlProssimoFrame(Action funzione) {
    co_await nextFrame();
    if (funzione) funzione();
}

}  // namespace

void Destroy(Ref<Node> oggetto) {
    if (oggetto) oggetto->destroy();
}

void DestroyChildren(Ref<Node> transform) {
    // Runs from last to first, so the indices still to visit hold even if a destroyed child leaves
    // the list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i) transform->childAt(i).destroy();
}

void SetActiveSeNecessario(Ref<Node> oggetto, bool active) {
    if (oggetto->isActive() != active) oggetto->setActive(active);
}

void InvokeNextFrame(Ref<Component> chiamante, Action funzione) {
    chiamante->startRoutine(ChiamaAlProssimoFrame(std::move(funzione)));
}

}  // namespace brenvale::VelmoFramework
