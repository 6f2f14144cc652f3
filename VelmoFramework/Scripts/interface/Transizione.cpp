/*
 * Plays a node's entry and exit by tweening scale, rotation, position and opacity between stored
 * start values and those of the entry or exit record. `Appari` and `Scompari` run alike:
 * initialise once, begin a numbered run, cancel the old tweens, raise the start event, schedule
 * the end, then start the channels. Listeners can start or stop animations in the middle of this,
 * so the run number is compared again before going on. The scheduled end raises the finish event
 * and calls the caller's callback; after an exit it can also deactivate the node.
 */
#include "VelmoFramework/Scripts/interface/Transizione.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
namespace {

/// Empty leaves the choice to the graphic.
std::string_view colourProperty(const Transizione::AnimazioneOpacita& opacita) {
    return opacita.hasMaterial ? opacita.nomeProprietaColore : std::string_view();
}

void playSound(const Transizione::AnimazioneCompleta& animazione) {
    if (!animazione.SUONO || !AudioManager::IsCreato()) return;
    const Transizione::ParametriSuono& suono = animazione.suono;
    AudioManager::Instance()->Play(suono.suono, suono.pitch, suono.randomPitch, suono.volume);
}

}  // namespace

float Transizione::AnimazioneCompleta::TempoAnimazioneTotale() const {
    const auto length = [](bool on, const Animazione& channel) {
        return on ? channel.parametri.DurataComplessiva() : 0.f;
    };
    // The channels run side by side, so the longest counts: 0.3 and 0.5 seconds give 0.5, and no
    // channel gives 0.
    return std::max({0.f, length(SCALA, scala), length(MOVIMENTO, movimento), length(ROTAZIONE, rotazione),
                     length(OPACITA, opacita)});
}

// An interface node takes its start pose later, once its canvas has laid it out.
void Transizione::onCreate() {
    VelmoTween::Instance();
    if (node().get<UiRect>()) isUI = true;
    if (!isUI) Inizializza();
}

void Transizione::onEnable() {
    if (onEnabled) Appari();
}

void Transizione::onFirstFrame() {
    // `Appari` has already initialised in `onEnable`.
    if (onEnabled) return;
    Inizializza();
    if (onStart) Appari();
}

void Transizione::onDisable() {
    if (world().isQuitting()) return;
    // Raises the run number, so an `Appari` or `Scompari` interrupted by the disabling stops at
    // its next check.
    Begin(Direction::None);
    CancellaAnimazione();
}

void Transizione::Inizializza() {
    // Later calls must not read the start values again, as the node may be halfway through an
    // animation.
    if (inizializzato) return;
    PrendiReference();
    PrendiValoriIniziali();
    inizializzato = true;
}

void Transizione::PrendiReference() {
    elementoGrafico_ = ElementoGrafico(Ref(node()), /*senzaLog=*/true);
}

void Transizione::PrendiValoriIniziali() {
    scalaIniziale = node().localScale();
    rotazioneIniziale = node().localEuler();
    // Kept in both spaces, because each movement record chooses its own.
    posizioneIniziale = node().position();
    posizioneLocaleIniziale = node().localPosition();
    if (const Ref<UiRect> rect = node().get<UiRect>()) {
        anchoredStart_ = rect->anchoredPosition();
        screenOfStart_ = Screen::size();
    }
    if (animazioneEntrata.OPACITA) {
        // Read through the record that will write it, since the record names the colour property;
        // the entry's goes first.
        opacitaIniziale = GetOpacity(animazioneEntrata.opacita);
    } else if (animazioneUscita.OPACITA) {
        opacitaIniziale = GetOpacity(animazioneUscita.opacita);
    }
}

/// Resizing the window moves an interface node's anchors and pixels, and its start position with them.
void Transizione::FollowScreen() {
    const Ref<UiRect> rect = node().get<UiRect>();
    // Stores the present size while comparing it with the last one, so the rest runs once for each
    // change.
    if (!rect || !node().parent() || std::exchange(screenOfStart_, Screen::size()) == Screen::size()) return;
    const Vec2 anchors = node().localPosition().xy() - rect->anchoredPosition();
    // If the anchors moved from x 400 to 600 and the node started 50 from them, its start moves
    // from 450 to 650.
    posizioneLocaleIniziale = {anchors + anchoredStart_, posizioneLocaleIniziale.z};
    posizioneIniziale = node().parent()->toWorld(posizioneLocaleIniziale);
}

bool Transizione::IsPlaying(Direction direction) const {
    // Without an end step the run is still being set up, which counts as playing; a step that has
    // ended or been cancelled does not.
    return direction_ == direction && (!endStep_ || VelmoTween::IsTweening(endStep_));
}

// Callers keep the number returned and stop when `run_` has moved on, which means that another run
// took over in between.
unsigned Transizione::Begin(Direction direction) {
    direction_ = direction;
    endStep_ = nullptr;
    return ++run_;
}

void Transizione::ScheduleEnd(const AnimazioneCompleta& animazione, Action end) {
    endStep_ = VelmoTween::DelayedCall(node(), std::move(end), animazione.TempoAnimazioneTotale());
}

void Transizione::Appari(Action callbackAppariRuntime) {
    Inizializza();
    // A second call during an entry leaves the running one alone, and its callback is dropped.
    if (isAppearing()) return;
    // Comes before the activation, so that an `onEnable` set off by it finds the entry already
    // under way.
    const unsigned run = Begin(Direction::Entry);
    node().setActive(true);
    if (run != run_) return;
    FollowScreen();
    // With nothing to cancel the node is at rest, and where it stands becomes the new start; a
    // node caught halfway keeps the old one. The cancelling happens with `statico` too, being
    // evaluated first.
    if (!CancellaAnimazione() && !statico) posizioneIniziale = node().position();
    animazioneEntrata.eventoAnimazioneIniziata.Invoke();
    if (run != run_) return;

    ScheduleEnd(animazioneEntrata,
                callback(this, &Transizione::CallbackApparsa, std::move(callbackAppariRuntime)));
    EnterScale();
    EnterRotation();
    EnterMovement();
    EnterOpacity();
    playSound(animazioneEntrata);
}

// A channel that only the exit has is undone at once; movement is the exception.
void Transizione::EnterScale() {
    const AnimazioneScala& scala = animazioneEntrata.scala;
    if (animazioneEntrata.SCALA) {
        // Set at once, since the tween may first wait out its delay; the other channels do the
        // same.
        node().setLocalScale(scala.scala);
        Timed(VelmoTween::Scala(node(), scalaIniziale, scala.parametri.durata), scala);
    } else if (animazioneUscita.SCALA) {
        node().setLocalScale(scalaIniziale);
    }
}

void Transizione::EnterRotation() {
    const AnimazioneRotazione& rotazione = animazioneEntrata.rotazione;
    if (animazioneEntrata.ROTAZIONE) {
        node().setEuler(rotazione.rotazione);
        Timed(VelmoTween::Ruota(node(), rotazioneIniziale, rotazione.parametri.durata), rotazione);
    } else if (animazioneUscita.ROTAZIONE) {
        node().setLocalEuler(rotazioneIniziale);
    }
}

void Transizione::EnterMovement() {
    if (!animazioneEntrata.MOVIMENTO) return;
    const AnimazioneMovimento& movimento = animazioneEntrata.movimento;
    // `FarEnd` adds to the present position, so the node must be back first: with start x 0 and
    // vector x -200 it is placed at -200 and moves to 0.
    if (statico) ReturnToStart();
    Place(FarEnd(movimento), movimento.coordinateLocali);
    Move(movimento.coordinateLocali ? posizioneLocaleIniziale : posizioneIniziale, movimento);
}

void Transizione::EnterOpacity() {
    const AnimazioneOpacita& opacita = animazioneEntrata.opacita;
    if (animazioneEntrata.OPACITA) {
        SetOpacity(opacita.opacita, opacita);
        Fade(opacita.opacita, opacitaIniziale, opacita);
    } else if (animazioneUscita.OPACITA) {
        SetOpacity(opacitaIniziale, animazioneUscita.opacita);
    }
}

void Transizione::Scompari(bool disattiva, Action callbackScompariRuntime) {
    Inizializza();
    // Nothing happens on an inactive node, the callback included.
    if (!node().isActive() || isDisappearing()) return;
    const unsigned run = Begin(Direction::Exit);
    FollowScreen();
    // The exit then sets out from wherever the entry had got to, except that `statico` puts a
    // moving node back at its start.
    CancellaAnimazione();
    animazioneUscita.eventoAnimazioneIniziata.Invoke();
    if (run != run_) return;

    ScheduleEnd(animazioneUscita,
                callback(this, &Transizione::ScomparsaFinita, disattiva, std::move(callbackScompariRuntime)));
    ExitChannels();
    playSound(animazioneUscita);
}

void Transizione::ExitChannels() {
    const AnimazioneCompleta& uscita = animazioneUscita;
    if (uscita.SCALA) {
        Timed(VelmoTween::Scala(node(), uscita.scala.scala, uscita.scala.parametri.durata), uscita.scala);
    }
    if (uscita.ROTAZIONE) {
        const AnimazioneRotazione& rotazione = uscita.rotazione;
        Timed(VelmoTween::Ruota(node(), rotazione.rotazione, rotazione.parametri.durata), rotazione);
    }
    if (uscita.MOVIMENTO) {
        if (statico) ReturnToStart();
        Move(FarEnd(uscita.movimento), uscita.movimento);
    }
    if (uscita.OPACITA) Fade(GetOpacity(uscita.opacita), uscita.opacita.opacita, uscita.opacita);
}

/// The entry's record chooses the coordinates, also before an exit.
void Transizione::ReturnToStart() {
    const bool local = animazioneEntrata.movimento.coordinateLocali;
    Place(local ? posizioneLocaleIniziale : posizioneIniziale, local);
}

/// Where an entry starts, or an exit ends.
Vec3 Transizione::FarEnd(const AnimazioneMovimento& movimento) const {
    if (movimento.IsMovimentoPosizione()) return movimento.posizioneMovimento->position();
    return (movimento.coordinateLocali ? node().localPosition() : node().position()) +
           movimento.vettoreMovimento;
}

void Transizione::Place(Vec3 position, bool local) {
    if (local) {
        node().setLocalPosition(position);
    } else {
        node().setPosition(position);
    }
}

void Transizione::Move(Vec3 to, const AnimazioneMovimento& movimento) {
    Timed(VelmoTween::Muovi(node(), to, movimento.parametri.durata), movimento)
        .SetLocalCoordinate(movimento.coordinateLocali);
}

/// `opacita` is one of this component's own records.
void Transizione::Fade(float from, float to, const AnimazioneOpacita& opacita) {
    // The update keeps a reference to `opacita` until the fade is over, so a temporary would be
    // left dangling.
    Timed(VelmoTween::Valore(node(), from, to, opacita.parametri.durata), opacita)
        .SetOnUpdate(this, [this, &opacita](float value) { SetOpacity(value, opacita); });
}

Tween& Transizione::Timed(const TweenRef& tween, const Animazione& animazione) const {
    return tween->SetCurvaAnimazione(animazione.parametri.curva)
        .SetDelay(animazione.parametri.delay)
        .SetIgnoreTimeScale(timeIndipendent);
}

void Transizione::CallbackApparsa(const Action& callbackAppariRuntime) {
    // Comes before the event, so that a listener can start a new animation; a direction set by
    // another run is left alone.
    if (direction_ == Direction::Entry) Begin(Direction::None);
    animazioneEntrata.eventoAnimazioneFinita.Invoke();
    if (callbackAppariRuntime) callbackAppariRuntime();
}

void Transizione::CallbackScomparsa(const Action& callbackScompariRuntime) {
    if (direction_ == Direction::Exit) Begin(Direction::None);
    animazioneUscita.eventoAnimazioneFinita.Invoke();
    if (callbackScompariRuntime) callbackScompariRuntime();
}

void Transizione::ScomparsaFinita(bool disattiva, const Action& callbackScompariRuntime) {
    CallbackScomparsa(callbackScompariRuntime);
    if (disattiva) Disattiva();
}

void Transizione::Disattiva() {
    node().setActive(false);
}

// Goes by the node, so tweens started elsewhere on it count as well; the result tells `Appari`
// whether it broke into something.
bool Transizione::CancellaAnimazione() {
    if (!VelmoTween::IsTweening(node())) return false;
    VelmoTween::Cancella(node());
    return true;
}

float Transizione::GetOpacity(const AnimazioneOpacita& animazioneOpacita) const {
    return elementoGrafico_.GetAlpha(colourProperty(animazioneOpacita));
}

void Transizione::SetOpacity(float opacita, const AnimazioneOpacita& animazioneOpacita) {
    elementoGrafico_.SetAlpha(opacita, true, colourProperty(animazioneOpacita));
}

void TransizioneExtensionMethod::Appari(Ref<Node> proprietario, Action callbackAppari) {
    if (const Ref<Transizione> transizione = proprietario->get<Transizione>()) {
        return transizione->Appari(std::move(callbackAppari));
    }
    // A node without the component appears at once, and the callback runs before this returns.
    proprietario->setActive(true);
    if (callbackAppari) callbackAppari();
}

void TransizioneExtensionMethod::Scompari(Ref<Node> proprietario, bool disattiva, Action callbackScompari) {
    if (const Ref<Transizione> transizione = proprietario->get<Transizione>()) {
        return transizione->Scompari(disattiva, std::move(callbackScompari));
    }
    // `disattiva` plays no part here: without a transition, vanishing means deactivating.
    proprietario->setActive(false);
    if (callbackScompari) callbackScompari();
}

}  // namespace brenvale
