/*
 * Edits, converts, compares and snaps vectors, mostly one axis at a time. CambiaComponente picks
 * the component, and Modifica, Aggiungi, InvertiComponente and Limita hand it a small function
 * that works out the new value. The Vec2 forms of the first three go through Vec3 and back, so a
 * change to Z is lost in them. Vectors are taken by value, so the caller's own stay unchanged.
 */
#include "VelmoFramework/Scripts/foundations/Vettori.h"

#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

// `cambio` gets the old component and returns the new one. An axis other than X, Y or Z leaves the
// vector as it was.
template <typename Cambio>
Vec3 CambiaComponente(Vec3 vettore, Asse asse, Cambio cambio) {
    switch (asse) {
        case Asse::X: return vettore.withX(cambio(vettore.x));
        case Asse::Y: return vettore.withY(cambio(vettore.y));
        case Asse::Z: return vettore.withZ(cambio(vettore.z));
    }
    return vettore;
}

}  // namespace

Vec3 Modifica(Vec3 vettore, Asse asseDaModificare, float valore) {
    return CambiaComponente(vettore, asseDaModificare, [valore](float) { return valore; });
}

Vec2 Modifica(Vec2 vettore, Asse asseDaModificare, float valore) {
    return Modifica(Vec3(vettore), asseDaModificare, valore).xy();
}

Vec3 Aggiungi(Vec3 vettore, Asse asseDaModificare, float valore) {
    return CambiaComponente(vettore, asseDaModificare, [valore](float prima) { return prima + valore; });
}

Vec2 Aggiungi(Vec2 vettore, Asse asseDaModificare, float valore) {
    return Aggiungi(Vec3(vettore), asseDaModificare, valore).xy();
}

Vec3 InvertiComponente(Vec3 vettore, Asse asse) {
    return CambiaComponente(vettore, asse, [](float prima) { return -prima; });
}

Vec2 InvertiComponente(Vec2 vettore, Asse asse) {
    // The warning does not stop the call: Z is negated in the Vec3 and then cut off, so the vector
    // comes back unchanged.
    if (asse != Asse::X && asse != Asse::Y) Log::warning("Non posso invertire la Z in un Vector2!");
    return InvertiComponente(Vec3(vettore), asse).xy();
}

Vec3 ClampaComponenti(Vec3 vettore, float minimo, float massimo) {
    return {ClampaComponenti(vettore.xy(), minimo, massimo), clamp(vettore.z, minimo, massimo)};
}

Vec2 ClampaComponenti(Vec2 vettore, float minimo, float massimo) {
    return {clamp(vettore.x, minimo, massimo), clamp(vettore.y, minimo, massimo)};
}

Vec3 Limita(Vec3 vettore, Asse asseDaLimitare, float valoreMinimo, float valoreMassimo) {
    return CambiaComponente(vettore, asseDaLimitare,
                            [=](float prima) { return clamp(prima, valoreMinimo, valoreMassimo); });
}

Vec3 ToVector3(Vec2 vettore, Asse asseDaAggiungere) {
    // The chosen axis becomes 0 and x and y fill the other two in order: (3, 5) with Y gives (3,
    // 0, 5).
    switch (asseDaAggiungere) {
        case Asse::X: return {0.f, vettore.x, vettore.y};
        case Asse::Y: return {vettore.x, 0.f, vettore.y};
        case Asse::Z: return vettore;
    }
    return Vec3::zero();
}

Vec2 ToVector2(Vec3 vettore, Asse asseDaEliminare) {
    // Drops the chosen axis and keeps the order of the others, which undoes ToVector3 for the same
    // axis: (3, 0, 5) without Y gives (3, 5).
    switch (asseDaEliminare) {
        case Asse::X: return {vettore.y, vettore.z};
        case Asse::Y: return vettore.xz();
        case Asse::Z: return vettore.xy();
    }
    return Vec2::zero();
}

float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere) {
    // Clearing the axis on the difference serves both points at once: a difference of (3, 9, 4)
    // without Y has length 5.
    return AzzeraAsse(a - b, asseDaEscludere).length();
}

bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare) {
    // Two tolerances select the overload with a limit for each axis; a single one would select the
    // comparison by distance.
    return IsUgualeApprossivamente(vettore, vettoreDaConfrontare, kTolleranzaPredefinita,
                                   kTolleranzaPredefinita);
}

bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare, float differenzaMassimaX,
                             float differenzaMassimaY, float differenzaMassimaZ) {
    return IsUgualeApprossivamente(vettore.x, vettoreDaConfrontare.x, differenzaMassimaX) &&
           IsUgualeApprossivamente(vettore.y, vettoreDaConfrontare.y, differenzaMassimaY) &&
           IsUgualeApprossivamente(vettore.z, vettoreDaConfrontare.z, differenzaMassimaZ);
}

bool IsUgualeApprossivamente(Vec3 vettore, Vec3 vettoreDaConfrontare, float differenzaMassima) {
    // Limits the straight distance, which is stricter than the same limit on each axis: a
    // difference of (0.8, 0.8, 0) is within 1 on each axis but about 1.13 long.
    return distance(vettore, vettoreDaConfrontare) <= differenzaMassima;
}

Vec2 Snap(Vec2 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, TipoSnap tipoSnap) {
    return {Snap(punto.x, dimensioneGrigliaX, tipoSnap), Snap(punto.y, dimensioneGrigliaY, tipoSnap)};
}

Vec3 Snap(Vec3 punto, float dimensioneGrigliaX, float dimensioneGrigliaY, float dimensioneGrigliaZ,
          TipoSnap tipoSnap) {
    // Each axis snaps on its own with its own cell size; x and y go through the Vec2 form.
    return {Snap(punto.xy(), dimensioneGrigliaX, dimensioneGrigliaY, tipoSnap),
            Snap(punto.z, dimensioneGrigliaZ, tipoSnap)};
}

}  // namespace brenvale::VelmoFramework
