/*
 * Recomputes the sprite's width from the two nodes, once at the start, on each frame, or when
 * `Allunga` is called.
 */
#include "VelmoFramework/Scripts/interface/SpriteStretcher.h"

namespace brenvale {

void SpriteStretcher::Allunga() const {
    if (!spriteRenderer || !vincoloA || !vincoloB) return;
    // Distance 4, factor 0.5 and offset 1 give width 1; the height stays.
    const float larghezza = distance(vincoloA->position(), vincoloB->position()) * modificatoreScala - offset;
    spriteRenderer->setSize(spriteRenderer->size().withX(larghezza));
}

void SpriteStretcher::onAttach() {
    spriteRenderer = node().get<SpriteRenderer>();
    if (!spriteRenderer)
        Log::warning("SPRITE STRETCHER: Assegna uno sprite renderer all'oggetto " + node().name());
}

void SpriteStretcher::onFirstFrame() {
    if (onStart) Allunga();
}

void SpriteStretcher::onFrame() {
    if (onUpdate) Allunga();
}

}  // namespace brenvale
