/*
 * Keeps an axis-aligned volume in two forms, a pair of corners and six ordered bounds, with the
 * mode deciding which is the source. A refresh derives corners from bounds in coordinate mode and
 * bounds from corners otherwise, after rereading the marker nodes if they apply. Containment and
 * clamping use the bounds alone, so a changed marker or corner has no effect on them until the
 * next refresh.
 */
#include "VelmoFramework/Scripts/foundations/Box.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Node.h"

namespace brenvale {

Box::Box(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax)
    : tipoBox(TipoBox::Coordinate),
      xMinima(xMin),
      xMassima(xMax),
      yMinima(yMin),
      yMassima(yMax),
      zMinima(zMin),
      zMassima(zMax) {}

Box::Box(Vec3 angoloUno, Vec3 angoloDue)
    : tipoBox(TipoBox::Vertici), verticeAngoloUno(angoloUno), verticeAngoloDue(angoloDue) {
    Aggiorna();
}

Box::Box(Ref<Node> transformUno, Ref<Node> transformDue)
    : verticeTransformUno(transformUno), verticeTransformDue(transformDue) {
    Aggiorna();
}

void Box::Aggiorna() {
    if (TipoCoordinate()) {
        verticeAngoloUno = {xMassima, yMassima, zMassima};
        verticeAngoloDue = {xMinima, yMinima, zMinima};
        return;
    }
    // If either marker is absent, the corners already stored stay in use.
    if (TipoTransform() && verticeTransformUno && verticeTransformDue) {
        verticeAngoloUno = verticeTransformUno->position();
        verticeAngoloDue = verticeTransformDue->position();
    }
    // Corners may come in either order: x values of 5 and 2 give a minimum of 2 and a maximum of
    // 5.
    std::tie(xMinima, xMassima) = std::minmax(verticeAngoloUno.x, verticeAngoloDue.x);
    std::tie(yMinima, yMassima) = std::minmax(verticeAngoloUno.y, verticeAngoloDue.y);
    std::tie(zMinima, zMassima) = std::minmax(verticeAngoloUno.z, verticeAngoloDue.z);
}

bool Box::IsPositionInside(Vec3 position) const {
    return position.x >= xMinima && position.x <= xMassima && position.y >= yMinima &&
           position.y <= yMassima && position.z >= zMinima && position.z <= zMassima;
}

Vec3 Box::Clampa(Vec3 posizione) const {
    return {clamp(posizione.x, xMinima, xMassima), clamp(posizione.y, yMinima, yMassima),
            clamp(posizione.z, zMinima, zMassima)};
}

}  // namespace brenvale
