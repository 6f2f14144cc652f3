#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"

/// Numbers, counters and angles.
namespace brenvale::VelmoFramework {

enum class TipoIncremento { Loop, Clamp };

inline constexpr float kTolleranzaPredefinita = 0.1f;

/// Not clamped. The two source bounds must differ.
constexpr float Remap(float valore, float minimoOriginale, float massimoOriginale, float minimoNuovo,
                      float massimoNuovo) {
    return (valore - minimoOriginale) / (massimoOriginale - minimoOriginale) * (massimoNuovo - minimoNuovo) +
           minimoNuovo;
}
constexpr float Remappa(float valore, float minimoOriginale, float massimoOriginale, float minimoNuovo,
                        float massimoNuovo) {
    return Remap(valore, minimoOriginale, massimoOriginale, minimoNuovo, massimoNuovo);
}

/// From `vettore.x` to `vettore.y`, never beyond. An empty curve leaves `parametro` as it is.
float Lerpa(Vec2 vettore, float parametro, const Curve& curva = {});
inline float Lerpa(float a, float b, float parametro, const Curve& curva = {}) {
    return Lerpa(Vec2{a, b}, parametro, curva);
}

constexpr float Clamp(float numero, float valoreMinimo, float valoreMassimo) {
    return clamp(numero, valoreMinimo, valoreMassimo);
}
constexpr float Limita(float numero, float valoreMinimo, float valoreMassimo) {
    return clamp(numero, valoreMinimo, valoreMassimo);
}
inline float Abs(float numero) {
    return std::abs(numero);
}
constexpr float OneMinus(float numero) {
    return 1.f - numero;
}
/// Drops both signs: -7 by 3 gives 1.
inline float Modulo(float numero, float numeroDaDividere) {
    return std::fmod(Abs(numero), Abs(numeroDaDividere));
}

constexpr int Segno(float numero) {
    return (numero > 0.f ? 1 : 0) - (numero < 0.f ? 1 : 0);
}
/// Zero is opposite to every other number.
constexpr bool HaSegnoOpposto(float primoNumero, float secondoNumero) {
    return Segno(primoNumero) != Segno(secondoNumero);
}
constexpr bool IsPari(int numero) {
    return numero % 2 == 0;
}
constexpr bool IsDispari(int numero) {
    return !IsPari(numero);
}

/// The bounds may come in either order.
bool IsCompreso(float numero, float valoreMinimo, float valoreMassimo, bool ancheUguale = true);
bool IsUgualeApprossivamente(float numero, float valoreDaConfrontare,
                             float differenzaMassima = kTolleranzaPredefinita);

// The counter runs from `tettoMinimo` to `tettoMassimo` - 1. Both return its new value.
int Incrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento = TipoIncremento::Loop,
               int tettoMinimo = 0);
int Decrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento = TipoIncremento::Loop,
               int tettoMinimo = 0);

/// Halfway goes up, below zero too. A grid of 0 is an error and changes nothing.
float Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap = TipoSnap::Snap);

/// Equal directions give 0 anticlockwise and 360 clockwise.
float Angle360(Vec3 from, Vec3 to, Vec3 axis, bool normalizzoVettori = true, bool antiorario = false);
constexpr float Angolo360ToSigned(float angolo) {
    return angolo > 180.f ? angolo - 360.f : angolo;
}
constexpr float AngoloSignedTo360(float angolo) {
    return angolo < 0.f ? angolo + 360.f : angolo;
}

Direzione Inverso(Direzione direzione);

}  // namespace brenvale::VelmoFramework
