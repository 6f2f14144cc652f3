/*
 * Ages a single impulse and derives its current strength from the curve at the elapsed share of
 * its life.
 */
#include "VelmoFramework/Scripts/motion/OneShotShake.h"

#include <utility>

#include "engine/scene/Time.h"

namespace brenvale {

OneShotShake::OneShotShake(float forza, float durata, Curve andamento)
    : intensita(forza), tempo(durata), curva(std::move(andamento)) {}

// Only the settings are copied, unlike in assignment, which takes over the age too.
OneShotShake::OneShotShake(const OneShotShake& oneShotDiRiferimento)
    : OneShotShake(oneShotDiRiferimento.intensita, oneShotDiRiferimento.tempo, oneShotDiRiferimento.curva) {}

void OneShotShake::AvanzaImpulso() {
    // With a tempo of 0 this fails at once, so the division is never reached.
    if (timerLifeTime_ < tempo) {
        timerLifeTime_ += Time::delta();
        intensitaCorrente_ = curva.evaluate(timerLifeTime_ / tempo) * intensita;
    } else {
        terminato_ = true;
    }
}

}  // namespace brenvale
