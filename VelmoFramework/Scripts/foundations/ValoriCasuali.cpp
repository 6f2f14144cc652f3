/*
 * Draws random numbers and indices, shaped by a curve, an excluded number or a list of weights.
 * For weights, IndiceCasuale has NormalizzaPesi rewrite the caller's list in place, then lays the
 * weights end to end from 0 and returns the one whose interval holds the draw.
 */
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

void NormalizzaPesi(std::span<float> pesi) {
    constexpr float kUnoPerCento = 0.01f;
    // The first weight alone decides whether the list is read as percentages: 50, 30, 20 become
    // 0.5, 0.3, 0.2.
    if (!pesi.empty() && pesi.front() > 1.f) {
        for (float& peso : pesi) peso *= kUnoPerCento;
    }
    const float somma = Somma(pesi);
    // A zero sum must not reach the division.
    if (somma == 0.f || IsUgualeApprossivamente(somma, 1.f, kUnoPerCento)) return;
    for (float& peso : pesi) peso /= somma;
}

}  // namespace

float RandomCurva(float minimo, float massimo, const Curve& curvaDistribuzione) {
    return Remappa(curvaDistribuzione.evaluate(brenvale::Random::value()), 0.f, 1.f, minimo, massimo);
}

int RandomEscludiNumero(int minimo, int massimo, int numeroDaEscludere, int tentativiMassimi) {
    for (int tentativo = 0; tentativo < tentativiMassimi; ++tentativo) {
        const int numero = brenvale::Random::range(minimo, massimo);
        if (numero != numeroDaEscludere) return numero;
    }
    return minimo;
}

std::size_t IndiceCasuale(std::size_t numeroValori, std::span<float> percentuali) {
    if (numeroValori != percentuali.size()) {
        Log::error("VALORE CASUALE: imposta tanti valori quante percentuali!");
        return 0;
    }
    NormalizzaPesi(percentuali);
    const float estratto = brenvale::Random::value();
    float inizio = 0.f;
    for (std::size_t i = 0; i < percentuali.size(); ++i) {
        // With 0.5, 0.3, 0.2 a draw of 0.6 falls in 0.5..0.8 and gives 1. The upper end is
        // excluded, so a weight of 0 is never matched.
        if (estratto >= inizio && estratto < inizio + percentuali[i]) return i;
        inizio += percentuali[i];
    }
    return 0;
}

}  // namespace brenvale::VelmoFramework
