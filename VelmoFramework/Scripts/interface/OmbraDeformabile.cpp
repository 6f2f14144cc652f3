/*
 * Late in each frame puts its node on the ground below the target, shifted by an offset, and
 * turns, scales and shows the shadow to match.
 */
#include "VelmoFramework/Scripts/interface/OmbraDeformabile.h"

#include "VelmoFramework/Scripts/foundations/Numeri.h"

namespace brenvale {

void OmbraDeformabile::onAttach() {
    if (node().childCount() > 0) return;
    ombra = node().child("Ombra");
    ombraMesh = ombra->add<MeshRenderer>();
    // With the parent's height scale at 0, the child stays flat however it turns with the target.
    node().setLocalScale(node().localScale().withY(0));
}

void OmbraDeformabile::onLateFrame() {
    if (!target) return;
    const Vec3 posizione = target->position();
    node().setPosition(posizione.withY(coordinataY) + OffsetA(posizione.y));
    ombra->setRotation(target->rotation());
    if (scalaInBaseAdAltezza) ombra->scaled(ScalaA(posizione.y));
    ombraMesh->setEnabled(target->isActiveInScene());
}

Vec3 OmbraDeformabile::OffsetA(float altezza) const {
    if (!allontanaInBaseAdAltezza) return offset;
    const auto& [basso, alto, fattore] = impostazioniAllontanamento;
    // Heights 0 to 5 and factor 2: at height 2.5 the offset is doubled, 1 + 2 * 0.5.
    return offset + offset * (fattore * VelmoFramework::Remap(altezza, basso, alto, 0, 1));
}

float OmbraDeformabile::ScalaA(float altezza) const {
    const auto& [basso, scalaInBasso, alto, scalaInAlto] = impostazioniScala;
    return lerp(scalaInBasso, scalaInAlto, inverseLerp(basso, alto, altezza));
}

}  // namespace brenvale
