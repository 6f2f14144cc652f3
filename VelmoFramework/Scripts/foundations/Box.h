#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace brenvale {

class Node;

/// An area along the axes, described by two marker nodes, two corners or six bounds.
struct Box {
    enum class TipoBox { Transform, Vertici, Coordinate };

    Box() = default;
    /// The corners, and so `centro`, stay at zero until `Aggiorna`.
    Box(float xMin, float xMax, float yMin, float yMax, float zMin = 0.f, float zMax = 0.f);
    Box(Vec3 angoloUno, Vec3 angoloDue);
    /// Reads the markers now, and again only at `Aggiorna`.
    Box(Ref<Node> transformUno, Ref<Node> transformDue);

    /// Derives the other descriptions from the one that `tipoBox` names.
    void Aggiorna();

    /// The faces count as inside.
    bool IsPositionInside(Vec3 position) const;
    bool IsPositionOutside(Vec3 position) const { return !IsPositionInside(position); }
    Vec3 Clampa(Vec3 posizione) const;

    float width() const { return xMassima - xMinima; }
    float height() const { return yMassima - yMinima; }
    float depth() const { return zMassima - zMinima; }
    Vec3 GetDimensioni() const { return {width(), height(), depth()}; }

    /// Between the corners, not the bounds.
    Vec3 centro() const { return lerp(verticeAngoloUno, verticeAngoloDue, 0.5f); }
    Vec3 GetCentro() const { return centro(); }

    bool TipoTransform() const { return tipoBox == TipoBox::Transform; }
    bool TipoVertici() const { return tipoBox == TipoBox::Vertici; }
    bool TipoCoordinate() const { return tipoBox == TipoBox::Coordinate; }

    /// An aid for a scene view; the app shows nothing.
    void Disegna([[maybe_unused]] std::optional<Color> colore = {}) const {}

    TipoBox tipoBox = TipoBox::Transform;
    Ref<Node> verticeTransformUno;
    Ref<Node> verticeTransformDue;
    Vec3 verticeAngoloUno;
    Vec3 verticeAngoloDue;
    float xMinima = 0.f;
    float xMassima = 0.f;
    float yMinima = 0.f;
    float yMassima = 0.f;
    float zMinima = 0.f;
    float zMassima = 0.f;
};

}  // namespace brenvale
