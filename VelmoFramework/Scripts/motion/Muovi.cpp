/*
 * Turns the cycle's curve value into a position, added to the start pose read on the first frame
 * or taken between two markers. The markers take precedence over the anchored position, and that
 * over local or world space.
 */
#include "VelmoFramework/Scripts/motion/Muovi.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace brenvale {

void Muovi::onFirstFrame() {
    posizioneInizialeVettore_ = isLocale ? node().localPosition() : node().position();
    rectTrans_ = node().get<UiRect>();
    if (rectTrans_) posizioneInizialeVettoreAnchored_ = rectTrans_->anchoredPosition();
}

void Muovi::onFrame() {
    if (isPlaying) Avanza(DeltaTime());
}

void Muovi::ApplicaPosa(float valore) {
    const Vec3 spostamento = vettoreMovimento * valore;
    if (tipoMovimento == TipoMovimento::Transform) {
        // Unclamped because the wave goes below 0: at -1, markers at 0 and 10 give -10.
        node().setPosition(lerpUnclamped(posizioneIniziale->position(), posizioneFinale->position(), valore));
    } else if (rectTrans_) {
        rectTrans_->setAnchoredPosition(posizioneInizialeVettoreAnchored_ + spostamento.xy());
    } else if (isLocale) {
        node().setLocalPosition(posizioneInizialeVettore_ + spostamento);
    } else {
        node().setPosition(posizioneInizialeVettore_ + spostamento);
    }
}

}  // namespace brenvale
