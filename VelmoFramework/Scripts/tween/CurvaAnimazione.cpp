/*
 * Builds the easing curves from a few keys with chosen slopes. The named functions all go through
 * `TipoCurva`, which prefers the tween engine's cached curve and otherwise builds a new one.
 */
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::CurvaAnimazione {
namespace {

using Tipo = TipoCurvaAnimazione;

// A negative slope at an end makes the curve pass beyond its end value. With 2 at the start and
// this at the end, t = 0.75 gives 0.844 + 0.094 + 0.260, about 1.2.
constexpr float kPendenzaBack = -1.85F;
constexpr float kPendenzaPulse = 4.2F;
constexpr float kPesoEstremiPulse = 0.1F;
constexpr float kPesoCimaPulse = 0.333F;

// The two slopes fix the cubic between the keys: 0 and 2 give exactly t², so 0.25 at half time.
Curve DaZeroAUno(float pendenzaIniziale, float pendenzaFinale) {
    return {{0, 0, pendenzaIniziale, pendenzaIniziale}, {1, 1, pendenzaFinale, pendenzaFinale}};
}

Curve Costruisci(Tipo tipo) {
    switch (tipo) {
        case Tipo::Lineare: return DaZeroAUno(1, 1);
        case Tipo::LineareInversa: return {{0, 1, 1, -1}, {1, 0, -1, 1}};
        case Tipo::Esponenziale: return DaZeroAUno(0, 2);
        case Tipo::Logaritmica: return DaZeroAUno(2, 0);
        case Tipo::LogaritmicaInversa: return {{0, 1, 0, 0}, {1, 0, -2, 2}};
        case Tipo::BackOut: return DaZeroAUno(2, kPendenzaBack);
        case Tipo::BackIn: return DaZeroAUno(kPendenzaBack, 2);
        case Tipo::Pulse:
            return {{0, 0, kPendenzaPulse, kPendenzaPulse, 0, kPesoEstremiPulse},
                    {0.5F, 1, 0, 0, kPesoCimaPulse, kPesoCimaPulse},
                    {1, 0, -kPendenzaPulse, -kPendenzaPulse, kPesoEstremiPulse, 0}};
        // Leaves the switch so that `Smooth` and any unlisted value share the return below, 3t² -
        // 2t³.
        case Tipo::Smooth: break;
    }
    return DaZeroAUno(0, 0);
}

}  // namespace

Curve Lineare() {
    return TipoCurva(Tipo::Lineare);
}

Curve LineareInversa() {
    return TipoCurva(Tipo::LineareInversa);
}

Curve Smooth() {
    return TipoCurva(Tipo::Smooth);
}

Curve Esponenziale() {
    return TipoCurva(Tipo::Esponenziale);
}

Curve Logaritmica() {
    return TipoCurva(Tipo::Logaritmica);
}

Curve LogaritmicaInversa() {
    return TipoCurva(Tipo::LogaritmicaInversa);
}

Curve BackOut() {
    return TipoCurva(Tipo::BackOut);
}

Curve BackIn() {
    return TipoCurva(Tipo::BackIn);
}

Curve Pulse() {
    return TipoCurva(Tipo::Pulse);
}

Curve TipoCurva(TipoCurvaAnimazione tipoCurva) {
    // An empty curve means there is nothing to reuse, either because no engine exists or because
    // its cache has no such entry.
    const Curve inCache = VelmoTween::IsCreato() ? VelmoTween::Instance()->CurvaInCache(tipoCurva) : Curve();
    return inCache.empty() ? Costruisci(tipoCurva) : inCache;
}

}  // namespace brenvale::CurvaAnimazione
