#pragma once

#include <optional>
#include <span>
#include <vector>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/foundations/Sfera.h"
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"

namespace brenvale {

enum class TipoPosizioneRandom { InsideBox, InsideSphere, OnSphere };

/// Points drawn uniformly from a shape.
namespace VelmoFramework {

Vec3 RandomInsideBox(const Box& box);
Vec3 RandomInsideBox(float xMinima, float xMassima, float yMinima, float yMassima, float zMinima = 0.f,
                     float zMassima = 0.f);
Vec3 RandomInsideBox(Vec3 verticeUno, Vec3 verticeDue);

// A point farther than the radius from every obstacle. When the tries run out: a warning, and the origin.
Vec3 RandomInsideBox(Vec3 posizioneDaNonIntersecare, float raggioPosizioniDaNonIntersecare, const Box& box,
                     int tentativiMassimi = kTentativiPredefiniti);
Vec3 RandomInsideBox(std::span<const Vec3> posizioniDaNonIntersecare, float raggioPosizioniDaNonIntersecare,
                     const Box& box, int tentativiMassimi = kTentativiPredefiniti);

Vec3 RandomInsideSphere(Vec3 origineSfera, float raggioSfera);
Vec3 RandomInsideSphere(const Sfera& sfera);
Vec3 RandomOnSphere(Vec3 origineSfera, float raggioSfera);
Vec3 RandomOnSphere(const Sfera& sfera);

/// Points at least the distance apart. Each has its own tries; when those run out the result is shorter.
/// Without the shape that the kind needs: a warning, and no points.
std::vector<Vec3> GeneraPosizioniCasuali(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                         TipoPosizioneRandom tipoPosizioneRandom,
                                         const std::optional<Sfera>& sfera = {},
                                         const std::optional<Box>& box = {},
                                         int tentativiMassimi = kTentativiPredefiniti);

std::vector<Vec3> RandomInsideBox(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                  const Box& box, int tentativiMassimi = kTentativiPredefiniti);
std::vector<Vec3> RandomInsideSphere(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                     const Sfera& sfera, int tentativiMassimi = kTentativiPredefiniti);
std::vector<Vec3> RandomOnSphere(int numeroPosizioniDaGenerare, float distanzaMinimaTraPosizioni,
                                 const Sfera& sfera, int tentativiMassimi = kTentativiPredefiniti);

}  // namespace VelmoFramework
}  // namespace brenvale
