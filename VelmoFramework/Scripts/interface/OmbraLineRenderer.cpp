/*
 * Keeps the line on its own node a copy of `target`, with its points shifted or with chosen
 * coordinates replaced.
 */
#include "VelmoFramework/Scripts/interface/OmbraLineRenderer.h"

#include "engine/scene/Node.h"

namespace brenvale {

void OmbraLineRenderer::PrendiReference() {
    linea_ = node().get<LineRenderer>();
}

void OmbraLineRenderer::onFirstFrame() {
    PrendiReference();
    RicalcolaPosizioni();
}

void OmbraLineRenderer::onLateFrame() {
    if (!linea_) PrendiReference();
    // The target may have gained or lost points since the last frame, and the count must fit
    // before they are written.
    RicalcolaPosizioni();
    for (int i = 0; i < target->pointCount(); ++i) linea_->setPoint(i, OmbraDi(target->point(i)));
}

Vec3 OmbraLineRenderer::OmbraDi(Vec3 punto) const {
    if (IsOffset()) return punto + offset;
    return {overrideX.attivo ? overrideX.valore : punto.x, overrideY.attivo ? overrideY.valore : punto.y,
            overrideZ.attivo ? overrideZ.valore : punto.z};
}

}  // namespace brenvale
