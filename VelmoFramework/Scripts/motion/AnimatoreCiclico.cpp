/*
 * Drives a looping animation: a derived class calls Avanza with the frame's seconds, which moves
 * the progress, fires the events passed on the way and hands the curve's value to ApplicaPosa. The
 * one-shot routine only resets the state and waits for Avanza to report the end of a cycle, so it
 * needs those calls to go on.
 */
#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"

#include <utility>

namespace brenvale {

AnimatoreCiclico::AnimatoreCiclico(float cicliAlSecondo, Curve curvaPredefinita)
    : velocita(cicliAlSecondo), curva(std::move(curvaPredefinita)) {}

Curve AnimatoreCiclico::CurvaOnda() {
    return {{{0, 0, 7.305895F, 7.305895F},
             {0.25F, 1},
             {0.5F, 0, -6.919F, -6.919F},
             {0.75F, -1},
             {1, 0, 7.27F, 7.27F}},
            CurveWrap::Loop};
}

Curve AnimatoreCiclico::CurvaAndataRitorno() {
    return {{{0, 0}, {0.5F, 1}, {1, 0}}, CurveWrap::Loop};
}

void AnimatoreCiclico::PlayOneShot() {
    startRoutine(PlayOneShotCoroutine());
}

Routine AnimatoreCiclico::PlayOneShotCoroutine() {
    animazioneOneShotConclusa_ = false;
    isPlaying = true;
    percentualeProgresso = 0;
    // Below 0, so that an event at 0 fires in the first step too.
    oldPercentualeProgresso_ = -1;

    // Another component may be running this routine, and outlive this one.
    const Ref<AnimatoreCiclico> animatore = this;
    co_await until([animatore] { return !animatore || animatore->animazioneOneShotConclusa_; });
    if (!animatore) co_return;

    percentualeProgresso = 0;
    ApplicaRiposo(Valuta(0));
    isPlaying = false;
}

EventoAnimazione& AnimatoreCiclico::AggiungiEvento(float percentuale) {
    return eventiAnimazione.emplace_back(EventoAnimazione{.percentualeProgresso = percentuale});
}

bool AnimatoreCiclico::Avanza(float secondi) {
    if (timerPausaTraAnimazioni_ < pausaTraAnimazioni) {
        timerPausaTraAnimazioni_ += secondi;
        return false;
    }
    percentualeProgresso += secondi * velocita;
    InvocaEventiSuperati();
    // What exceeds 1 is dropped, not carried over. Events are fired before this, while the
    // progress still lies beyond those near the end.
    if (percentualeProgresso > 1) {
        animazioneOneShotConclusa_ = true;
        percentualeProgresso = 0;
        timerPausaTraAnimazioni_ = 0;
    }
    ApplicaPosa(Valuta(percentualeProgresso - offsetAnimazione));
    oldPercentualeProgresso_ = percentualeProgresso;
    return true;
}

void AnimatoreCiclico::InvocaEventiSuperati() {
    // By index, because a listener may add events.
    for (std::size_t i = 0; i < eventiAnimazione.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const auto& [punto, evento] = eventiAnimazione[i];
        // The lower bound is included and the upper one is not, so an event on a step's border
        // fires once: with steps 0.4, 0.5, 0.6, one at 0.5 fires in the second step.
        if (oldPercentualeProgresso_ <= punto && punto < percentualeProgresso && evento.isBound())
            evento.invoke();
    }
}

float AnimatoreCiclico::Valuta(float progresso) const {
    return curva.withWrap(CurveWrap::Loop).evaluate(progresso);
}

}  // namespace brenvale
