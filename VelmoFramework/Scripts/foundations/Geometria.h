#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/foundations/Sfera.h"
#include "engine/scene/Node.h"

/// Questions about points and areas.
namespace brenvale::VelmoFramework {

inline Vec3 ClampBox(Vec3 vettoreDaClampare, const Box& boxContainer) {
    return boxContainer.Clampa(vettoreDaClampare);
}

inline bool IsInside(Vec3 posizione, const Box& box) {
    return box.IsPositionInside(posizione);
}
bool IsInside(Vec3 posizione, const Sfera& sfera, bool superficieConsiderataInterno = true);
bool IsInside(Vec3 posizione, Vec3 centroSfera, float raggioSfera, bool superficieConsiderataInterno = true);

constexpr Vec3 PuntoMedio(Vec3 vettoreUno, Vec3 vettoreDue) {
    return vettoreUno + (vettoreDue - vettoreUno) / 2.f;
}
/// The mean point. No points is an error, and gives zero.
Vec3 Centroide(std::span<const Vec3> vettori);
inline Vec3 Centroide(std::initializer_list<Vec3> vettori) {
    return Centroide(std::span(vettori.begin(), vettori.size()));
}

/// The world position of each node.
std::vector<Vec3> ConvertiInVector3(std::span<const Ref<Node>> arrayTransform);

/// The first of the nearest, hidden or not; destroyed entries are passed over. An empty list warns.
Ref<Node> TrovaPiuVicino(Vec3 posizione, std::span<const Ref<Node>> lista);

/// The node of the nearest component.
template <typename Lista>
    requires(!std::is_convertible_v<const Lista&, std::span<const Ref<Node>>>)
Ref<Node> TrovaPiuVicino(Vec3 posizione, const Lista& listaScript) {
    std::vector<Ref<Node>> oggetti;
    oggetti.reserve(std::size(listaScript));
    for (const auto& script : listaScript)
        oggetti.push_back(script ? Ref<Node>(script->node()) : Ref<Node>());
    return TrovaPiuVicino(posizione, oggetti);
}

// A tie goes to `posizioneDue`.
Vec3 PrendiPosizioneConCoordinataMaggiore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse);
Vec3 PrendiPosizioneConCoordinataMinore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse);
inline Vec3 PrendiPosizioneConCoordinataMaggioreX(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMaggiore(posizioneUno, posizioneDue, Asse::X);
}
inline Vec3 PrendiPosizioneConCoordinataMaggioreY(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMaggiore(posizioneUno, posizioneDue, Asse::Y);
}
inline Vec3 PrendiPosizioneConCoordinataMaggioreZ(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMaggiore(posizioneUno, posizioneDue, Asse::Z);
}
inline Vec3 PrendiPosizioneConCoordinataMinoreX(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMinore(posizioneUno, posizioneDue, Asse::X);
}
inline Vec3 PrendiPosizioneConCoordinataMinoreY(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMinore(posizioneUno, posizioneDue, Asse::Y);
}
inline Vec3 PrendiPosizioneConCoordinataMinoreZ(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiPosizioneConCoordinataMinore(posizioneUno, posizioneDue, Asse::Z);
}

float PrendiCoordinataMaggiore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse);
float PrendiCoordinataMinore(Vec3 posizioneUno, Vec3 posizioneDue, Asse asse);
inline float PrendiCoordinataMaggioreX(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMaggiore(posizioneUno, posizioneDue, Asse::X);
}
inline float PrendiCoordinataMaggioreY(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMaggiore(posizioneUno, posizioneDue, Asse::Y);
}
inline float PrendiCoordinataMaggioreZ(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMaggiore(posizioneUno, posizioneDue, Asse::Z);
}
inline float PrendiCoordinataMinoreX(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMinore(posizioneUno, posizioneDue, Asse::X);
}
inline float PrendiCoordinataMinoreY(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMinore(posizioneUno, posizioneDue, Asse::Y);
}
inline float PrendiCoordinataMinoreZ(Vec3 posizioneUno, Vec3 posizioneDue) {
    return PrendiCoordinataMinore(posizioneUno, posizioneDue, Asse::Z);
}

}  // namespace brenvale::VelmoFramework
