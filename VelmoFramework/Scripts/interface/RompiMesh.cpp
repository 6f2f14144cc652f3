/*
 * Gives the broken object the pose and motion of the intact one, then shows the first and hides
 * the second. The lists of pieces and bodies come from `PrendiReferences`; while they are empty,
 * just the pose is handed over.
 */
#include "VelmoFramework/Scripts/interface/RompiMesh.h"

#include "engine/physics3d/Collider3D.h"

namespace brenvale {
namespace {

/// Off at once, since destruction waits for the end of the frame.
void Rimuovi(Ref<Component> componente) {
    if (!componente) return;
    componente->setEnabled(false);
    componente->destroy();
}

}  // namespace

void RompiMesh::Rompi(bool /*esplodi*/) const {
    // Done while the pieces are still hidden, so that they appear in place.
    CopiaTransform();
    oggettoRotto->setActive(true);
    oggettoIntegro->setActive(false);
}

void RompiMesh::CopiaTransform() const {
    // Place and rotation are copied in world space but the scale is local, so the two fit when
    // their parents are scaled alike.
    oggettoRotto->setPosition(oggettoIntegro->position())
        .setRotation(oggettoIntegro->rotation())
        .setLocalScale(oggettoIntegro->localScale());
    const Ref<Body3D> integro = oggettoIntegro->get<Body3D>();
    if (!integro) return;
    for (const Ref<Body3D>& pezzo : pezziRigidbody) {
        if (pezzo) pezzo->setVelocity(integro->velocity()).setAngularVelocity(integro->angularVelocity());
    }
}

void RompiMesh::RompiInspector() const {
    if (isCreato_) return Rompi();
    Log::warning("ROMPI MESH: Vai in Play mode!");
}

void RompiMesh::PrendiReferences() {
    if (!oggettoRotto) return Log::warning("DISTRUGGI MESH: non hai messo l'oggetto rotto");
    pezzi = PrendiChildren();
    // Emptied first, so a stop at the third of five pieces leaves two bodies and three empty
    // slots.
    pezziRigidbody.assign(pezzi.size(), {});
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        pezziRigidbody[i] = pezzi[i]->get<Body3D>();
        if (!pezziRigidbody[i])
            return Log::warning("ROMPI MESH: Hai dimenticato di mettere i rigidbody ai cocci!");
    }
}

void RompiMesh::PulisciPezzi() const {
    for (const Ref<Node>& pezzo : pezzi) {
        if (!pezzo) continue;
        Rimuovi(pezzo->get<Body3D>());
        Rimuovi(pezzo->get<Collider3D>());
    }
}

void RompiMesh::onAttach() {
    if (node().childCount() < 2) return;
    oggettoIntegro = node().childAt(0);
    oggettoRotto = node().childAt(1);
}

}  // namespace brenvale
