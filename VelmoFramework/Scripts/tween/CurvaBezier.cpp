/*
 * Evaluates a cubic Bézier path and samples it into a line. When nodes are used, their positions
 * are copied into the four points before each evaluation, so the formula reads only the points.
 */
#include "VelmoFramework/Scripts/tween/CurvaBezier.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

CurvaBezier::CurvaBezier(Vec3 inizio, Vec3 manigliaInizio, Vec3 manigliaFine, Vec3 fine)
    : puntoIniziale(inizio),
      manigliaIniziale(manigliaInizio),
      manigliaFinale(manigliaFine),
      puntoFinale(fine) {}

CurvaBezier::CurvaBezier(Ref<Node> inizio, Ref<Node> manigliaInizio, Ref<Node> manigliaFine, Ref<Node> fine) {
    AssegnaTransform(inizio, manigliaInizio, manigliaFine, fine);
    // Reading the nodes at once gives the points a value even if a node is destroyed before the
    // path is first used.
    Aggiorna();
}

void CurvaBezier::AssegnaTransform(Ref<Node> inizio, Ref<Node> manigliaInizio, Ref<Node> manigliaFine,
                                   Ref<Node> fine) {
    usaTransform = true;
    puntoInizialeTransform = inizio;
    manigliaInizialeTransform = manigliaInizio;
    manigliaFinaleTransform = manigliaFine;
    puntoFinaleTransform = fine;
}

void CurvaBezier::Aggiorna() {
    if (!usaTransform) return;
    if (puntoInizialeTransform) puntoIniziale = puntoInizialeTransform->position();
    if (manigliaInizialeTransform) manigliaIniziale = manigliaInizialeTransform->position();
    if (manigliaFinaleTransform) manigliaFinale = manigliaFinaleTransform->position();
    if (puntoFinaleTransform) puntoFinale = puntoFinaleTransform->position();
}

Vec3 CurvaBezier::GetPosizione(float percentuale) {
    Aggiorna();
    const float t = percentuale;
    const float s = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return s * s * s * puntoIniziale + 3 * s * s * t * manigliaIniziale + 3 * s * t * t * manigliaFinale +
           t * t * t * puntoFinale;
}

void CurvaBezier::Disegna(Ref<LineRenderer> lineRenderer, int risoluzione) {
    lineRenderer->setPointCount(risoluzione);
    // With a resolution of 0 the loop does not run, so nothing is divided by zero.
    for (int i = 0; i < risoluzione; ++i) {
        lineRenderer->setPoint(i, GetPosizione(static_cast<float>(i) / static_cast<float>(risoluzione)));
    }
}

}  // namespace brenvale
