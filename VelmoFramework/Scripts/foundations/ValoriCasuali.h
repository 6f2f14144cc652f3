#pragma once

#include <cstddef>
#include <span>

#include "VelmoFramework/Scripts/foundations/Array.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

/// Draws from the match's random stream.
namespace brenvale::VelmoFramework {

inline constexpr int kTentativiPredefiniti = 100;

struct IntervalloIntero {
    int x = 0;
    int y = 0;
};

/// From x to y, both included.
inline float Random(Vec2 intervallo) {
    return brenvale::Random::range(intervallo.x, intervallo.y);
}
/// From x up to but excluding y.
inline int RandomIntero(IntervalloIntero intervallo) {
    return brenvale::Random::range(intervallo.x, intervallo.y);
}

/// A curve that leaves 0..1 gives values outside the range.
float RandomCurva(float minimo, float massimo, const Curve& curvaDistribuzione);

/// Gives `minimo` when the tries run out, even if that is the excluded number.
int RandomEscludiNumero(int minimo, int massimo, int numeroDaEscludere,
                        int tentativiMassimi = kTentativiPredefiniti);

/// An empty list gives an empty handle, or 0.
template <typename Lista>
ElementoDi<Lista> RandomElemento(const Lista& lista) {
    if (std::empty(lista)) return {};
    return std::begin(lista)[brenvale::Random::range(0, static_cast<int>(std::size(lista)))];
}

template <typename Lista>
ElementoDi<Lista> ElementoCasuale(const Lista& lista) {
    return RandomElemento(lista);
}

/// The index that `ValoreCasuale` picks among `numeroValori`.
std::size_t IndiceCasuale(std::size_t numeroValori, std::span<float> percentuali);

/// One value, drawn by weight. The caller's weights are rewritten to add up to 1.
template <typename Lista>
ElementoDi<Lista> ValoreCasuale(const Lista& valoriPossibili, std::span<float> percentuali) {
    const std::size_t indice = IndiceCasuale(std::size(valoriPossibili), percentuali);
    if (std::empty(valoriPossibili)) return {};
    return std::begin(valoriPossibili)[indice];
}

}  // namespace brenvale::VelmoFramework
