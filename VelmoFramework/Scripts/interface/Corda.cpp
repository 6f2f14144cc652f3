/*
 * Bends a line into a sine wave between two nodes, computed afresh in each frame. The distance
 * gives the stretch, the stretch gives the wave's height, and Disegna places the points;
 * InizializzaCorda must have set their number first.
 */
#include "VelmoFramework/Scripts/interface/Corda.h"

#include <cmath>

#include "VelmoFramework/Scripts/foundations/Numeri.h"

namespace brenvale {

void Corda::onFrame() {
    Vec3 direzione = puntoFinale->position() - puntoIniziale->position();
    if (direzione == Vec3::zero()) direzione = direzioneCordaTransform->forward();
    direzioneCordaTransform->setRotation(Quat::lookRotation(direzione));
    lunghezzaCorda_ = direzione.length();
    lunghezzaCordaNormalizzata_ = Tensione();
    const float fattore = curvaAmpiezza.empty() ? 1 : curvaAmpiezza.evaluate(lunghezzaCordaNormalizzata_);
    Disegna(DirezioneOffset(direzione) * (ampiezza() * fattore));
}

float Corda::Tensione() const {
    // Equal limits leave no range to map, so the rope is either slack or straight. With limits 1
    // and 4, a length of 2.5 gives 0.5, and `ampiezza` is half of `ampiezzaMassima`.
    if (estensioneMinima == estensioneMassima) return lunghezzaCorda_ > estensioneMassima ? 1 : 0;
    return clamp01(VelmoFramework::Remap(lunghezzaCorda_, estensioneMinima, estensioneMassima, 0, 1));
}

Vec3 Corda::DirezioneOffset(Vec3 direzione) const {
    if (offsetGuardaTelecamera) return cross(direzione.normalized(), telecamera->forward());
    const float angolo = angoloRotazione * kDegToRad;
    return {std::cos(angolo), direzioneCordaTransform->localPosition().y, std::sin(angolo)};
}

void Corda::Disegna(Vec3 cresta) const {
    const Vec3 inizio = puntoIniziale->position();
    const Vec3 fine = puntoFinale->position();
    for (int i = 0; i < risoluzione; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(risoluzione);
        // With four points and one wave, they sit at zero, a crest, zero and the opposite crest.
        const float onda = std::sin(t * static_cast<float>(frequenzaCreste) * 2 * kPi);
        lineRenderer->setPoint(i, lerp(inizio, fine, t) + cresta * onda);
    }
}

}  // namespace brenvale
