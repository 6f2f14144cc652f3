/*
 * Compares the list's position with that of the frame before and slides the bar in or out by
 * tween. Stato tells which slide is under way, and each slide sets its resting state on
 * completion.
 */
#include "app/shell/ScrollViewAutoHide.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/ui/ScrollView.h"

namespace brenvale {

void ScrollViewAutoHide::onFirstFrame() {
    posizioneIniziale = scrollBar->anchoredPosition();
    SetX(posizioneIniziale.x + distanzaNascosto);
    valoreScrollRect = oldValoreScrollRect = scrollRect->normalizedPosition();
}

void ScrollViewAutoHide::onFrame() {
    valoreScrollRect = scrollRect->normalizedPosition();
    const bool moved = valoreScrollRect != oldValoreScrollRect;
    // A bar still coming in finishes first and hides on a later frame.
    if (!moved && stato == Stato::Visibile) Scompari();
    if (moved && stato != Stato::StoComparendo) Compari();
    oldValoreScrollRect = valoreScrollRect;
}

// The close of a match cancels every tween, which would leave the bar stuck half way.
void ScrollViewAutoHide::onDisable() {
    // While hidden there is nothing to undo, and posizioneIniziale may not have been read yet.
    if (stato == Stato::Nascosto || !scrollBar) return;
    VelmoTween::Cancella(scrollBar->node());
    SetX(posizioneIniziale.x + distanzaNascosto);
    stato = Stato::Nascosto;
}

void ScrollViewAutoHide::Compari() {
    VelmoTween::Cancella(scrollBar->node());
    stato = Stato::StoComparendo;
    Scorri(posizioneIniziale.x, velocitaComparsa, Stato::Visibile);
}

void ScrollViewAutoHide::Scompari() {
    // Set before the delay has passed, so the hiding is requested once; movement during the delay
    // or the slide cancels it through Compari.
    stato = Stato::StoScomparendo;
    Scorri(posizioneIniziale.x + distanzaNascosto, velocitaScomparsa, Stato::Nascosto)
        .SetDelay(delayPerNascondere);
}

Tween& ScrollViewAutoHide::Scorri(float x, float secondi, Stato statoFinale) {
    // Starting from the bar's present x lets a slide turn back midway without a jump.
    return VelmoTween::Valore(scrollBar->node(), scrollBar->anchoredPosition().x, x, secondi)
        ->SetOnUpdate(this, &ScrollViewAutoHide::SetX)
        .SetOnComplete(this, [this, statoFinale] { stato = statoFinale; });
}

void ScrollViewAutoHide::SetX(float x) const {
    scrollBar->setAnchoredPosition(scrollBar->anchoredPosition().withX(x));
}

}  // namespace brenvale
