#include "VelmoFramework/Scripts/foundations/Geometria.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace brenvale::VelmoFramework {
namespace {

bool IsAsseValido(Asse asse) {
    return asse == Asse::X || asse == Asse::Y || asse == Asse::Z;
}

float Coordinata(Vec3 posizione, Asse asse) {
    if (asse == Asse::X) return posizione.x;
    return asse == Asse::Y ? posizione.y : posizione.z;
}

}  // namespace

bool IsInside(Vec3 posizione, const Sfera& sfera, bool superficieConsiderataInterno) {
    return IsInside(posizione, sfera.origineSfera, sfera.raggioSfera, superficieConsiderataInterno);
}

bool IsInside(Vec3 posizione, Vec3 centroSfera, float raggioSfera, bool superficieConsiderataInterno) {
    const float distanza = distance(posizione, centroSfera);
    return superficieConsiderataInterno ? distanza <= raggioSfera : distanza < raggioSfera;
}

Vec3 Centroide(std::span<const Vec3> vettori) {
    if (vettori.empty()) {
        Log::error("Centroide richiede un array di Vector3!");
        return Vec3::zero();
    }
    if (vettori.size() == 2) return PuntoMedio(vettori[0], vettori[1]);
    Vec3 somma;
    for (const Vec3 vettore : vettori) somma += vettore;
    return somma / static_cast<float>(vettori.size());
}

std::vector<Vec3> ConvertiInVector3(std::span<const Ref<Node>> arrayTransform) {
    std::vector<Vec3> posizioni;
    posizioni.reserve(arrayTransform.size());
    for (const Ref<Node>& transform : arrayTransform) posizioni.push_back(transform->position());
    return posizioni;
}

Ref<Node> TrovaPiuVicino(Vec3 posizione, std::span<const Ref<Node>> lista) {
    if (lista.empty()) Log::warning("TROVA PIU VICINO: hai passato un array vuoto");
    Ref<Node> piuVicino;
    float distanzaMigliore = kInfinity;
    for (const Ref<Node>& oggetto : lista) {
        const float distanza = oggetto ? distance(oggetto->position(), posizione) : kInfinity;
        if (distanza < distanzaMigliore) {
            distanzaMigliore = distanza;
            piuVicino = oggetto;
        }
    }
    return piuVicino;
}

Vec3 PrendiPosizioneConCoordinataMaggiore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse) {
    const bool vinceUno =
        IsAsseValido(asse) && Coordinata(posizioneUno, asse) > Coordinata(posizioneDue, asse);
    return vinceUno ? posizioneUno : posizioneDue;
}

Vec3 PrendiPosizioneConCoordinataMinore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse) {
    const bool vinceUno =
        IsAsseValido(asse) && Coordinata(posizioneUno, asse) < Coordinata(posizioneDue, asse);
    return vinceUno ? posizioneUno : posizioneDue;
}

float PrendiCoordinataMaggiore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse) {
    return std::max(Coordinata(posizioneUno, asse), Coordinata(posizioneDue, asse));
}

float PrendiCoordinataMinore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse) {
    return std::min(Coordinata(posizioneUno, asse), Coordinata(posizioneDue, asse));
}

}  // namespace brenvale::VelmoFramework
