/*
 * Turns pointer events into presses, taps, long presses and cancels, and answers each with an
 * animation, a sound and a callback. The lower-case engine handlers call the upper-case ones and
 * hand drags on to the scroll view above, if there is one. A press lives in a few flags and a
 * timer: OnPointerDown sets them up, onFrame counts the time held, and OnPointerUp or onDisable
 * ends it. The active state is separate, and changing it does not end a press under way.
 */
#include "VelmoFramework/Scripts/interface/Bottone.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/ui/ScrollView.h"

namespace brenvale {

using TipoSuono = Bottone::Suono::TipoSuono;

const Bottone::ParametriSuono& Bottone::Suono::PrendiParametriInBaseAlTipoSuono(TipoSuono tipoSuono) const {
    switch (tipoSuono) {
        case TipoSuono::OnTap: return onTap;
        case TipoSuono::OnLongPress: return onLongPress;
        case TipoSuono::OnCancel: return onCancel;
        case TipoSuono::OnActivate: return onActivate;
        case TipoSuono::OnDeactivate: return onDeactivate;
        default: return onPress;
    }
}

// Only the start of a press looks at `interactable`, so one already begun still runs to its
// release after interaction is turned off.
void Bottone::OnPointerDown() {
    if (!interactable) return;
    premuto_ = true;
    hasLongPressed_ = false;
    hasCanceled_ = false;
    timerPremuto_ = 0;
    OnPress();
}

void Bottone::OnPointerUp() {
    if (!premuto_) return;
    // The tap comes first, since OnRelease clears the two flags tested here. A drag alone does not
    // prevent a tap; a cancel does.
    if (!hasLongPressed_ && !hasCanceled_) OnTap();
    OnRelease();
}

void Bottone::OnBeginDrag() {
    DebugPrint("OnBeginDrag");
    callback.onBeginDrag.Invoke();
    hasDragged_ = true;
}

void Bottone::OnDrag() {
    DebugPrint("OnDrag");
    if (!scrollRect_) callback.onDrag.Invoke();
}

void Bottone::OnEndDrag() {
    if (!scrollRect_) callback.onEndDrag.Invoke();
}

void Bottone::OnPointerExit() {
    if (premuto_) OnCancel();
}

void Bottone::Attiva(bool animazioneIstantantea) {
    ImpostaAttivo(true, animazioneIstantantea);
    Suona(TipoSuono::OnActivate);
    DebugPrint("OnAttiva");
    callback.onAttiva.Invoke();
}

void Bottone::Disattiva(bool animazioneIstantantea) {
    ImpostaAttivo(false, animazioneIstantantea);
    Suona(TipoSuono::OnDeactivate);
    DebugPrint("OnDisattiva");
    callback.onDisattiva.Invoke();
}

void Bottone::Anima(TipoAnimazione tipoAnimazione, bool istantaneo) const {
    for (const Elemento& elemento : elementi) elemento.Anima(tipoAnimazione, istantaneo);
}

void Bottone::Suona(TipoSuono tipoSuono) const {
    if (!SUONO || !AudioManager::IsCreato()) return;
    const ParametriSuono& scelto = suono.PrendiParametriInBaseAlTipoSuono(tipoSuono);
    if (!scelto.suono) return;
    AudioManager::Instance()->Play(scelto.suono, scelto.pitch, scelto.randomPitch, scelto.volume);
}

void Bottone::DebugPrint(const std::string& mess) const {
    if (debug) Log::info(mess);
}

void Bottone::OnPress() {
    Anima(TipoAnimazione::Premi);
    DebugPrint("OnPress");
    Suona(TipoSuono::OnPress);
    callback.onPress.Invoke();
}

void Bottone::OnKeep() {
    DebugPrint("OnKeep");
    callback.onKeep.Invoke();
}

void Bottone::OnLongPress() {
    hasLongPressed_ = true;
    DebugPrint("OnLongPress");
    callback.onLongPress.Invoke();
    Suona(TipoSuono::OnLongPress);
    Anima(TipoAnimazione::Rilascia);
}

void Bottone::OnTap() {
    DebugPrint("OnTap");
    callback.onTap.Invoke();
    Suona(TipoSuono::OnTap);
    Anima(TipoAnimazione::Rilascia);
}

// Starts no animation of its own: the tap, long press or cancel before it has already done so. The
// flags are cleared after the callback, which can therefore still ask HasDragged.
void Bottone::OnRelease() {
    DebugPrint("OnRelease");
    callback.onRelease.Invoke();
    AzzeraPressione();
}

void Bottone::OnCancel() {
    hasCanceled_ = true;
    DebugPrint("OnExit");
    callback.onExit.Invoke();
    Suona(TipoSuono::OnCancel);
    Anima(TipoAnimazione::Cancella);
}

void Bottone::SalvaValoriIniziali() {
    for (Elemento& elemento : elementi) elemento.PrendiValoriIniziali(true);
}

void Bottone::ValoreAttivoCambiatoInspector() {
    if (isCreato_) return attivo ? Attiva() : Disattiva();
    // The rest colour has to be read before ImpostaAttivo paints the inactive one, as onCreate
    // reads the pose again but not the colour.
    if (!attivo) SalvaValoriIniziali();
    ImpostaAttivo(attivo, true);
}

void Bottone::onPointerDown(const PointerEvent& pointer) {
    OnPointerDown();
    if (scrollRect_) scrollRect_->onDragPossible(pointer);
}

void Bottone::onPointerUp(const PointerEvent& pointer) {
    // A second finger may have restarted the press while this one was scrolling.
    if (scrollRect_ && pointer.dragging && premuto_ && !hasCanceled_) OnCancel();
    OnPointerUp();
}

void Bottone::onBeginDrag(const PointerEvent& pointer) {
    OnBeginDrag();
    if (!scrollRect_) return;
    scrollRect_->onBeginDrag(pointer);
    // The scroll view owns the gesture from here, so the press must not end in a tap.
    OnCancel();
}

void Bottone::onDrag(const PointerEvent& pointer) {
    OnDrag();
    if (scrollRect_) scrollRect_->onDrag(pointer);
}

void Bottone::onEndDrag(const PointerEvent& pointer) {
    if (scrollRect_) scrollRect_->onEndDrag(pointer);
    OnEndDrag();
}

void Bottone::onCreate() {
    isCreato_ = true;
    for (Elemento& elemento : elementi) elemento.PrendiValoriIniziali();
}

void Bottone::onFirstFrame() {
    scrollRect_ = node().getAbove<ScrollView>();
}

void Bottone::onFrame() {
    if (!premuto_) return;
    OnKeep();
    timerPremuto_ += Time::realDelta();
    // Tests `premuto_` again because the onKeep callback may have ended the press. With a
    // threshold of 0.5 and frames of 0.2 seconds, the timer reads 0.2, 0.4, then 0.6, so the third
    // frame is the first to pass.
    const bool isTenuto = premuto_ && !hasCanceled_ && !hasLongPressed_ && timerPremuto_ > sogliaLongPress;
    // With no persistent binding, the hold stays an ordinary press and its release is still a tap.
    if (isTenuto && callback.onLongPress.GetPersistentEventCount() > 0) OnLongPress();
}

void Bottone::onDisable() {
    if (isApplicationQuitting_) return;
    OnCancel();
    // The release will never reach a disabled button.
    AzzeraPressione();
}

void Bottone::ImpostaAttivo(bool valore, bool istantaneo) {
    interactable = valore;
    attivo = valore;
    Anima(valore ? TipoAnimazione::Attiva : TipoAnimazione::Disattiva, istantaneo);
}

void Bottone::AzzeraPressione() {
    premuto_ = false;
    hasLongPressed_ = false;
    hasDragged_ = false;
    hasCanceled_ = false;
}

}  // namespace brenvale
