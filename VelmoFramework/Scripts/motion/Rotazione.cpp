/*
 * Turns the node in one of two ways. The linear mode adds a small rotation each frame; the curve
 * mode hands the frame's time to the inherited cycle, whose value `ApplicaPosa` turns into an
 * angle.
 */
#include "VelmoFramework/Scripts/motion/Rotazione.h"

#include "VelmoFramework/Scripts/motion/Assi.h"
#include "engine/scene/Node.h"

namespace brenvale {

namespace {

constexpr float kGradiPerUnita = 100;
constexpr float kGiroCompleto = 360;

}  // namespace

Rotazione::Rotazione() : AnimatoreCiclico(1, Curve::easeInOut(0, 0, 1, 1)) {}

void Rotazione::PlayOneShot() {
    if (tipoRotazione == TipoRotazione::Curva) {
        AnimatoreCiclico::PlayOneShot();
    } else {
        Log::warning("Rotazione: usa una curva di animazione!");
    }
}

void Rotazione::Aggiorna() {
    if (tipoRotazione == TipoRotazione::Curva) asse_ = Versore(asseRotazione);
}

void Rotazione::onFrame() {
    if (!isPlaying) return;
    const Vec3 gradi = rotazione * DeltaTime() * kGradiPerUnita;
    if (tipoRotazione == TipoRotazione::Curva) {
        Avanza(DeltaTime());
    } else if (coordinateLocali) {
        node().rotateLocal(gradi);
    } else {
        node().rotateWorld(gradi);
    }
}

void Rotazione::ApplicaPosa(float valore) {
    // Replaces the whole local rotation instead of adding to it: 0.25 about Y gives (0, 90, 0),
    // whatever the node's angles were before.
    node().setLocalEuler(asse_ * (valore * kGiroCompleto));
}

}  // namespace brenvale
