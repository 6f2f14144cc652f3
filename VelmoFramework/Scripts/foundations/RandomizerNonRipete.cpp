/*
 * Draws numbers from a range without repeating one until all have come out, then starts a new
 * round. One flag per number records what is taken, and the last number drawn is barred
 * separately, so it cannot open the next round while others are free.
 */
#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"

#include "VelmoFramework/Scripts/foundations/Array.h"
#include "engine/math/Random.h"
#include "engine/scene/Log.h"

namespace brenvale {

void RandomizerNonRipete::AggiornaLimiti(int minimo, int massimo) {
    minimo_ = minimo;
    massimo_ = massimo;
    // The upper limit is excluded: 3 to 7 gives four flags, and number 5 sits at index 2.
    listaNumeriEstratti_.assign(massimo > minimo ? massimo - minimo : 0, false);
}

int RandomizerNonRipete::Estrai() {
    if (listaNumeriEstratti_.empty()) {
        Log::warning("RANDOMIZER: non ci sono numeri da estrarre!");
        return minimo_;
    }
    // Stored before marking, because marking the last free number clears all flags and only this
    // value then prevents an immediate repeat.
    ultimoNumeroEstratto_ = ScegliNumero();
    ++numeroEstrazioniEffettuate_;
    SetNumeroComeGiaEstratto(ultimoNumeroEstratto_);
    return ultimoNumeroEstratto_;
}

void RandomizerNonRipete::SetNumeroComeGiaEstratto(int indiceDaSegnare) {
    // Also protects the empty range, where every number fails one of the two tests.
    if (indiceDaSegnare < minimo_ || indiceDaSegnare >= massimo_) return;
    listaNumeriEstratti_[indiceDaSegnare - minimo_] = true;
    ControllaSeTuttiEstratti();
}

void RandomizerNonRipete::ResettaNumeriEstratti() {
    listaNumeriEstratti_.assign(listaNumeriEstratti_.size(), false);
}

void RandomizerNonRipete::ControllaSeTuttiEstratti() {
    if (!VelmoFramework::IsArrayTrue(listaNumeriEstratti_)) return;
    ResettaNumeriEstratti();
    haEstrattoTuttiAlmenoUnaVolta_ = true;
}

bool RandomizerNonRipete::IsEstraibile(int numero) const {
    const bool appenaUscito = numeroEstrazioniEffettuate_ > 0 && numero == ultimoNumeroEstratto_;
    return !appenaUscito && !listaNumeriEstratti_[numero - minimo_];
}

int RandomizerNonRipete::ScegliNumero() const {
    int estraibili = 0;
    for (int numero = minimo_; numero < massimo_; ++numero) estraibili += IsEstraibile(numero) ? 1 : 0;
    // Picks by rank among the drawable numbers. From 0 to 3 with 1 marked, a skip of 1 passes over
    // 0 and returns 2.
    int daSaltare = Random::range(0, estraibili);
    for (int numero = minimo_; numero < massimo_; ++numero) {
        if (IsEstraibile(numero) && daSaltare-- == 0) return numero;
    }
    return ultimoNumeroEstratto_;  // the only one still unmarked
}

}  // namespace brenvale
