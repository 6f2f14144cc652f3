// A tween's life: delay, progress, completion and cancelling. What it reads and writes is in TweenValori.cpp.
#include "VelmoFramework/Scripts/tween/Tween.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "VelmoFramework/Scripts/tween/CanaliColore.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale {
namespace {

// In the order of `TipoTween`, whose value is the index in `Stampa`. A kind added without a name
// here makes `at` throw.
constexpr std::array<std::string_view, 13> kNomiTipi{
    "Default", "Muovi",  "Scala",         "Ruota",         "ValoreFloat", "Alfa", "DelayedCall",
    "Punch",   "Colore", "ValoreVector3", "ValoreVector2", "Salto",       "Audio"};

}  // namespace

Tween::Tween(Ref<VelmoTween> velmoTween, Ref<Node> bersaglio, TipoTween tipo, float durata)
    : tipoTween(tipo),
      oggetto(bersaglio),
      tempo(durata),
      tempoCreazione(static_cast<float>(Time::now())),
      velmoTween_(velmoTween) {}

// Defined here, where `CanaliColore` is a complete type, as the `unique_ptr` to it needs.
Tween::~Tween() = default;

Tween& Tween::SetCurvaAnimazione(TipoCurvaAnimazione tipo) {
    return SetCurvaAnimazione(CurvaAnimazione::TipoCurva(tipo));
}

Tween& Tween::SetIgnoraSeIsTweening(TipoTween tipoTweenDaControllare, bool ignora) {
    tipoTweenDaControllare_ = tipoTweenDaControllare;
    return Imposta(ignoraSeIsTweening_, ignora);
}

Tween& Tween::SetFrom(float inizio) {
    hasSetFrom_ = true;
    return Imposta(valoreFloatIniziale_, inizio);
}

Tween& Tween::SetFrom(Vec3 inizio) {
    hasSetFrom_ = true;
    return Imposta(valoreVector3Iniziale_, inizio);
}

Tween& Tween::SetFrom(Quat inizio) {
    hasSetFrom_ = true;
    return Imposta(valoreQuaternioneIniziale_, inizio);
}

Tween& Tween::SetFrom(Color inizio) {
    hasSetFrom_ = true;
    return Imposta(valoreColoreIniziale_, inizio);
}

Tween& Tween::Play() {
    Inizializza();
    return *this;
}

void Tween::Cancella(bool chiamaEventoOnCancel) {
    if (nonCancellabile_) return;
    const TweenRef inVita = *this;  // The callback may drop the caller's handle.
    if (chiamaEventoOnCancel) Cancellato();
    Rimuovi();
}

void Tween::Completato() {
    const TweenRef inVita = *this;
    // The callback runs before the tween is removed, so it still finds it registered.
    eventoOnComplete.invoke(oggetto.get());
    if (eliminaOnComplete_) {
        Rimuovi();
    } else {
        // Makes `Avanza` return at once from now on, so a tween that is kept does not complete
        // again at every step.
        prontoPerEssereEliminato_ = true;
    }
}

void Tween::Cancellato() {
    // The tween is still registered in its callback, so a cancel made there would come back here for ever.
    if (std::exchange(inEventoOnCancel_, true)) return;
    const TweenRef inVita = *this;
    eventoOnCancel.invoke(oggetto.get());
    inEventoOnCancel_ = false;
}

void Tween::RimuoviTweenUguali() {
    if (!velmoTween_) return;
    // Gathered first and cancelled afterwards, because cancel callbacks may start new tweens and
    // the walk would reach and cancel those too. The handles keep each one alive until its turn.
    std::vector<TweenRef> uguali;
    velmoTween_->listaTween_.InOrdine([&](Tween& altro) {
        if (altro.oggetto == oggetto && altro.tipoTween == tipoTween) uguali.emplace_back(altro);
    });
    for (const TweenRef& uguale : uguali) uguale->Cancella();
}

float Tween::GetDeltaTime() const {
    // Without an engine no time passes, so neither the delay nor the progress moves on.
    if (!velmoTween_) return 0;
    return usaUnscaledTimeScale_ ? velmoTween_->unscaledDeltaTime() : velmoTween_->deltaTime();
}

void Tween::Stampa() const {
    std::string riga = oggetto ? oggetto->name() : "";
    Log::info(riga.append("  di Tipo ").append(kNomiTipi.at(static_cast<std::size_t>(tipoTween))));
}

void Tween::Avanza() {
    if (prontoPerEssereEliminato_) return;
    // Comes before the pause check, so that a paused tween is also let go when its node dies.
    if (!oggetto) {
        Cancella();
        Rimuovi();  // Even one that refuses to be cancelled has nothing left to do.
        return;
    }
    if (inPausa_) return;
    if (!inizializzato_) Inizializza();
    if (AttendiDelay()) return;
    Comincia();
    // The flag was set by an earlier step, or just now by a delayed call, which therefore
    // completes in the step that makes the call.
    if (completato_) {
        Completato();
    } else {
        AvanzaProgresso();
    }
}

/// The step that reaches the delay still waits.
bool Tween::AttendiDelay() {
    // With a delay of 0.25 and steps of 0.1, three steps wait and the fourth starts. The 0.05 left
    // over is not credited to the progress.
    const bool attende = delay > delayTrascorso_;
    if (attende) delayTrascorso_ += GetDeltaTime();
    return attende;
}

void Tween::Comincia() {
    if (tipoTween == TipoTween::DelayedCall) {
        delayedCall_.invoke(oggetto.get());
        completato_ = true;
    }
    // The flag is raised only when a listener is bound, so one bound while the tween is running is
    // still called, once.
    if (eventoOnStart && !std::exchange(eventoOnStartInvocato_, true)) eventoOnStart.invoke(oggetto.get());
}

void Tween::AvanzaProgresso() {
    const float passo = runOnFixedUpdate_ ? kPhysicsStep : GetDeltaTime();
    // With a duration of 0.25 and steps of 0.1 the progress goes 0.4, 0.8, 1. The cap makes the
    // last step evaluate the curve exactly at its end, and a duration of 0 gets there in one step
    // without dividing.
    percentualeProgresso_ = tempo > 0 ? std::min(percentualeProgresso_ + passo / tempo, 1.0F) : 1;
    completato_ = percentualeProgresso_ >= 1;
    // Only the progress is capped. The curve's value may leave 0..1, which is how an easing
    // overshoots.
    Applica(curvaAnimazione.empty() ? percentualeProgresso_
                                    : curvaAnimazione.evaluate(percentualeProgresso_));
    eventoOnUpdate.invoke(oggetto.get());
}

void Tween::Rimuovi() {
    if (velmoTween_) velmoTween_->RimuoviTween(*this);
}

void Tween::GestisciTweenSimili() {
    // Runs before the check below: with both options on and the tween's own kind watched, the
    // others are removed first, so the newcomer does not give way to them.
    if (cancellaTweenDelloStessoTipo_) VelmoTween::CancellaTranne(oggetto, *this, tipoTween);
    const TipoTween rivale =
        tipoTweenDaControllare_ == TipoTween::Default ? tipoTween : tipoTweenDaControllare_;
    if (ignoraSeIsTweening_ && VelmoTween::IsTweening(oggetto, rivale, *this)) Cancella(false);
}

}  // namespace brenvale
