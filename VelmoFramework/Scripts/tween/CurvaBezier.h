#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace brenvale {

class LineRenderer;
class Node;

/// A cubic Bézier path through fixed points, or through the world positions of four nodes.
class CurvaBezier {
public:
    static constexpr int kRisoluzione = 30;

    bool usaTransform = false;
    Vec3 puntoIniziale;
    Vec3 manigliaIniziale;
    Vec3 manigliaFinale;
    Vec3 puntoFinale;
    Ref<Node> puntoInizialeTransform;
    Ref<Node> manigliaInizialeTransform;
    Ref<Node> manigliaFinaleTransform;
    Ref<Node> puntoFinaleTransform;

    CurvaBezier() = default;
    CurvaBezier(Vec3 inizio, Vec3 manigliaInizio, Vec3 manigliaFine, Vec3 fine);
    CurvaBezier(Ref<Node> inizio, Ref<Node> manigliaInizio, Ref<Node> manigliaFine, Ref<Node> fine);

    /// The points follow from the next `Aggiorna` on.
    void AssegnaTransform(Ref<Node> inizio, Ref<Node> manigliaInizio, Ref<Node> manigliaFine, Ref<Node> fine);
    /// Copies the nodes' positions into the points. A point whose node is gone stays where it was.
    void Aggiorna();
    /// Runs `Aggiorna` first. Outside 0..1 the same cubic goes on.
    Vec3 GetPosizione(float percentuale);

    /// Point i lies at i / `risoluzione`, so the line stops one sample short of the end point.
    void Disegna(Ref<LineRenderer> lineRenderer, int risoluzione = kRisoluzione);
    /// An authoring preview, which shows nothing in the running app.
    void Disegna(int /*risoluzione*/ = kRisoluzione, std::optional<Color> /*colore*/ = {}) const {}
};

}  // namespace brenvale
