/*
 * Answers questions about single numbers: range tests, bounded counters, grid snapping, angles and
 * opposite directions. It keeps no state of its own; the two counters change the caller's variable
 * and return it as well. Bounds, tolerances and grid sizes may be given with either sign or order,
 * since the code sorts them or drops the sign first.
 */
#include "VelmoFramework/Scripts/foundations/Numeri.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {

float Lerpa(Vec2 vettore, float parametro, const Curve& curva) {
    return lerp(vettore.x, vettore.y, curva.empty() ? parametro : curva.evaluate(parametro));
}

bool IsCompreso(float numero, float valoreMinimo, float valoreMassimo, bool ancheUguale) {
    // `minmax` returns references; they hold here because both parameters live until the return.
    const auto [basso, alto] = std::minmax(valoreMinimo, valoreMassimo);
    return ancheUguale ? numero >= basso && numero <= alto : numero > basso && numero < alto;
}

// Both ends count as equal, and a negative tolerance works like a positive one because the bounds
// get sorted.
bool IsUgualeApprossivamente(float numero, float valoreDaConfrontare, float differenzaMassima) {
    return IsCompreso(numero, valoreDaConfrontare - differenzaMassima,
                      valoreDaConfrontare + differenzaMassima);
}

// With a ceiling of 5 and a floor of 0, a counter at 4 goes to 0 under Loop and stays 4 under
// Clamp.
int Incrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento, int tettoMinimo) {
    if (numero < tettoMassimo - 1) return ++numero;
    if (tipoIncremento == TipoIncremento::Loop) numero = tettoMinimo;
    if (tipoIncremento == TipoIncremento::Clamp) numero = tettoMassimo - 1;
    return numero;
}

int Decrementa(int& numero, int tettoMassimo, TipoIncremento tipoIncremento, int tettoMinimo) {
    if (numero > tettoMinimo) return --numero;
    if (tipoIncremento == TipoIncremento::Loop) numero = tettoMassimo - 1;
    if (tipoIncremento == TipoIncremento::Clamp) numero = tettoMinimo;
    return numero;
}

float Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap) {
    if (dimensioneGriglia == 0.f) {
        Log::error("SNAP: hai assegnato ZERO come dimensione griglia!");
        return coordinata;
    }
    const float passo = Abs(dimensioneGriglia);
    const float resto = Modulo(coordinata, passo);
    // Already on the grid. Without this exit, Ceil would move 6 to 9 on a grid of 3.
    if (approximately(resto, 0.f)) return coordinata;

    // `Modulo` drops the sign, so below zero the remainder leads up to `sopra`: -7 by 3 leaves 1,
    // giving -6 above and -9 below.
    const float sotto = coordinata >= 0.f ? coordinata - resto : coordinata + resto - passo;
    const float sopra = coordinata >= 0.f ? sotto + passo : coordinata + resto;
    if (tipoSnap == TipoSnap::Floor) return sotto;
    if (tipoSnap == TipoSnap::Ceil) return sopra;
    return coordinata >= lerp(sotto, sopra, 0.5f) ? sopra : sotto;
}

float Angle360(Vec3 from, Vec3 to, Vec3 axis, bool normalizzoVettori, bool antiorario) {
    const float conSegno = normalizzoVettori
                               ? signedAngle(from.normalized(), to.normalized(), axis.normalized())
                               : signedAngle(from, to, axis);
    // A signed -90 becomes 270, which is the anticlockwise answer; clockwise it is 90.
    const float angolo = AngoloSignedTo360(conSegno);
    return antiorario ? angolo : 360.f - angolo;
}

Direzione Inverso(Direzione direzione) {
    switch (direzione) {
        case Direzione::Up: return Direzione::Down;
        case Direzione::Down: return Direzione::Up;
        case Direzione::Left: return Direzione::Right;
        case Direzione::Right: return Direzione::Left;
        case Direzione::Back: return Direzione::Front;
        case Direzione::Front: return Direzione::Back;
    }
    return Direzione::Up;
}

}  // namespace brenvale::VelmoFramework
