#pragma once

#include "engine/math/Curve.h"

namespace brenvale {

enum class TipoCurvaAnimazione {
    Lineare,
    LineareInversa,
    Smooth,
    Esponenziale,
    Logaritmica,
    LogaritmicaInversa,
    BackOut,
    BackIn,
    Pulse,
};

/// The built-in easing curves, over a progress t in 0..1. Once the tween engine exists they come from its
/// cache, all but `LogaritmicaInversa`.
namespace CurvaAnimazione {

/// t
Curve Lineare();
/// 1 - t
Curve LineareInversa();
/// Eases in and out.
Curve Smooth();
/// t²: a slow start.
Curve Esponenziale();
/// 2t - t²: a fast start.
Curve Logaritmica();
/// 1 - t²: falls, slowly at first.
Curve LogaritmicaInversa();
/// Overshoots to 1.2 before it settles.
Curve BackOut();
/// Dips to -0.2 before it rises.
Curve BackIn();
/// Up to 1 at half time and back to 0.
Curve Pulse();

/// `Smooth` for a value outside the enumeration.
Curve TipoCurva(TipoCurvaAnimazione tipoCurva);

}  // namespace CurvaAnimazione
}  // namespace brenvale
