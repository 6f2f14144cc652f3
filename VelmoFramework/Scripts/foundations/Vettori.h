/*
 * Small free functions that work on one component of a Vec2 or Vec3, or on the vector as a whole.
 * Vectors come in by value, so the caller's own vector stays as it was and the returned one must
 * be used. Names ending in X, Y or Z fix the axis when the call is written; the versions with an
 * Asse parameter choose it at run time. Clamping, conversion between two and three dimensions,
 * comparison and snapping to a grid build on the same idea, and nothing here keeps state between
 * calls.
 */
#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/math/Vec3.h"

/// Copies of a vector with some of its components changed. An axis that the vector lacks changes nothing.
namespace brenvale::VelmoFramework {

// Picks the component at run time. For a Vec2, Asse::Z matches no component, so the vector comes
// back as it was, without a warning.
Vec3 Modifica(Vec3 vettore, Asse asseDaModificare, float valore);
Vec2 Modifica(Vec2 vettore, Asse asseDaModificare, float valore);
constexpr Vec3 ModificaX(Vec3 vettore, float valore) {
    return vettore.withX(valore);
}
constexpr Vec3 ModificaY(Vec3 vettore, float valore) {
    return vettore.withY(valore);
}
constexpr Vec3 ModificaZ(Vec3 vettore, float valore) {
    return vettore.withZ(valore);
}
constexpr Vec2 ModificaX(Vec2 vettore, float valore) {
    return vettore.withX(valore);
}
constexpr Vec2 ModificaY(Vec2 vettore, float valore) {
    return vettore.withY(valore);
}

// Adds to what the component already holds, where Modifica replaces it: {1, 2, 3} with Asse::X and
// 10 gives {11, 2, 3}.
Vec3 Aggiungi(Vec3 vettore, Asse asseDaModificare, float valore);
Vec2 Aggiungi(Vec2 vettore, Asse asseDaModificare, float valore);
constexpr Vec3 AggiungiX(Vec3 vettore, float valore) {
    return vettore.withX(vettore.x + valore);
}
constexpr Vec3 AggiungiY(Vec3 vettore, float valore) {
    return vettore.withY(vettore.y + valore);
}
constexpr Vec3 AggiungiZ(Vec3 vettore, float valore) {
    return vettore.withZ(vettore.z + valore);
}
constexpr Vec2 AggiungiX(Vec2 vettore, float valore) {
    return vettore.withX(vettore.x + valore);
}
constexpr Vec2 AggiungiY(Vec2 vettore, float valore) {
    return vettore.withY(vettore.y + valore);
}

// Leans on Modifica, which is not constexpr, so this one cannot be used in a constant expression;
// AzzeraAsseX, AzzeraAsseY and AzzeraAsseZ can.
inline Vec3 AzzeraAsse(Vec3 vettore, Asse asseDaEscludere = Asse::Z) {
    return Modifica(vettore, asseDaEscludere, 0.f);
}
constexpr Vec3 AzzeraAsseX(Vec3 vettore) {
    return vettore.withX(0.f);
}
constexpr Vec3 AzzeraAsseY(Vec3 vettore) {
    return vettore.withY(0.f);
}
constexpr Vec3 AzzeraAsseZ(Vec3 vettore) {
    return vettore.withZ(0.f);
}

constexpr Vec3 Inverti(Vec3 vettore) {
    return -vettore;
}
constexpr Vec2 Inverti(Vec2 vettore) {
    return -vettore;
}
// Flips the sign of one component, whereas Inverti turns the vector right round.
Vec3 InvertiComponente(Vec3 vettore, Asse asse);
/// Warns when asked for z.
Vec2 InvertiComponente(Vec2 vettore, Asse asse);
constexpr Vec3 InvertiX(Vec3 vettore) {
    return vettore.withX(-vettore.x);
}
constexpr Vec3 InvertiY(Vec3 vettore) {
    return vettore.withY(-vettore.y);
}
constexpr Vec3 InvertiZ(Vec3 vettore) {
    return vettore.withZ(-vettore.z);
}
constexpr Vec2 InvertiX(Vec2 vettore) {
    return vettore.withX(-vettore.x);
}
constexpr Vec2 InvertiY(Vec2 vettore) {
    return vettore.withY(-vettore.y);
}

// The inner calls pass floats, so they resolve to a scalar Abs and not back to this overload. That
// scalar version has to be declared before this point.
inline Vec3 Abs(Vec3 vettore) {
    return {Abs(vettore.x), Abs(vettore.y), Abs(vettore.z)};
}
inline Vec2 Abs(Vec2 vettore) {
    return {Abs(vettore.x), Abs(vettore.y)};
}
// Multiplies component by component, not as a dot or cross product: {1, 2, 3} and {2, 2, 2} give
// {2, 4, 6}.
constexpr Vec3 Moltiplica(Vec3 vettore1, Vec3 vettoreMoltiplicando) {
    return scale(vettore1, vettoreMoltiplicando);
}
constexpr Vec2 Moltiplica(Vec2 vettore1, Vec2 vettoreMoltiplicando) {
    return scale(vettore1, vettoreMoltiplicando);
}

// The default range is 0 to 1, so a call without bounds turns an x of 3 into 1. The other
// components are never clamped.
constexpr Vec3 ClampaX(Vec3 vettore, float minimo = 0.f, float massimo = 1.f) {
    return vettore.withX(clamp(vettore.x, minimo, massimo));
}
constexpr Vec3 ClampaY(Vec3 vettore, float minimo = 0.f, float massimo = 1.f) {
    return vettore.withY(clamp(vettore.y, minimo, massimo));
}
constexpr Vec3 ClampaZ(Vec3 vettore, float minimo = 0.f, float massimo = 1.f) {
    return vettore.withZ(clamp(vettore.z, minimo, massimo));
}
constexpr Vec2 ClampaX(Vec2 vettore, float minimo = 0.f, float massimo = 1.f) {
    return vettore.withX(clamp(vettore.x, minimo, massimo));
}
constexpr Vec2 ClampaY(Vec2 vettore, float minimo = 0.f, float massimo = 1.f) {
    return vettore.withY(clamp(vettore.y, minimo, massimo));
}
Vec3 ClampaComponenti(Vec3 vettore, float minimo = 0.f, float massimo = 1.f);
Vec2 ClampaComponenti(Vec2 vettore, float minimo = 0.f, float massimo = 1.f);

// Like the ClampaX family, but both bounds must be given. Limiting {1, 2, 3} on Asse::Y to the
// range -1 to 0 gives {1, 0, 3}.
Vec3 Limita(Vec3 vettore, Asse asseDaLimitare, float valoreMinimo, float valoreMassimo);
// Delegates to ClampaX so that both names keep giving the same result.
constexpr Vec3 LimitaX(Vec3 vettore, float minimo, float massimo) {
    return ClampaX(vettore, minimo, massimo);
}
constexpr Vec3 LimitaY(Vec3 vettore, float minimo, float massimo) {
    return ClampaY(vettore, minimo, massimo);
}
constexpr Vec3 LimitaZ(Vec3 vettore, float minimo, float massimo) {
    return ClampaZ(vettore, minimo, massimo);
}

/// Inserts a 0 on the axis.
Vec3 ToVector3(Vec2 vettore, Asse asseDaAggiungere = Asse::Z);
/// Keeps the other two components, in order.
Vec2 ToVector2(Vec3 vettore, Asse asseDaEliminare = Asse::Z);
// Measures distance on the plane left when one axis is ignored. From {1, 2, 3} to the origin
// without z it is the square root of 1 + 4, about 2.236.
float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere = Asse::Z);

/// Each component within the default tolerance.
bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare);
/// Each component within its own tolerance.
bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare, float differenzaMassimaX,
                             float differenzaMassimaY, float differenzaMassimaZ = kTolleranzaPredefinita);
/// No farther apart than this distance.
bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare, float differenzaMassima);

// Each axis has its own grid size. A size of 0 leaves that coordinate unsnapped and logs an error.
Vec2 Snap(Vec2 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, TipoSnap tipoSnap = TipoSnap::Snap);
Vec3 Snap(Vec3 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, float dimensioneGrigliaZ,
          TipoSnap tipoSnap = TipoSnap::Snap);

}  // namespace brenvale::VelmoFramework
