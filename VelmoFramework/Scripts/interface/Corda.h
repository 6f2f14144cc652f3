#pragma once

#include "engine/math/Curve.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// A rope between two nodes, with a sine wave that flattens as it stretches. Its last point is one step
/// short of `puntoFinale`. Every reference is needed, `telecamera` only for a wave that faces it.
class Corda : public Component {
public:
    /// The number of points.
    int risoluzione = 0;
    /// Whole waves along the rope.
    int frequenzaCreste = 1;
    float ampiezzaMassima = 1;
    /// A further factor on the amplitude, over the stretch from 0 to 1. Empty means 1.
    Curve curvaAmpiezza;
    /// The lengths at which it is straight, and fully slack.
    float estensioneMassima = 4;
    float estensioneMinima = 1;
    bool offsetGuardaTelecamera = false;
    Ref<Node> telecamera;
    /// Degrees from x towards z: where the wave swings when it does not face the camera.
    float angoloRotazione = 0;
    Ref<LineRenderer> lineRenderer;
    /// Turned each frame to look along the rope.
    Ref<Node> direzioneCordaTransform;
    Ref<Node> puntoIniziale;
    Ref<Node> puntoFinale;

    void InizializzaCorda() const { lineRenderer->setPointCount(risoluzione); }
    void CreaCorda() const {}

    // As of the last frame.
    float lunghezzaCorda() const { return lunghezzaCorda_; }
    float lunghezzaCordaNormalizzata() const { return lunghezzaCordaNormalizzata_; }
    float ampiezza() const { return lerp(ampiezzaMassima, 0, lunghezzaCordaNormalizzata_); }

    void onFirstFrame() override { InizializzaCorda(); }
    void onFrame() override;

private:
    float Tensione() const;
    Vec3 DirezioneOffset(Vec3 direzione) const;
    void Disegna(Vec3 cresta) const;

    float lunghezzaCorda_ = 0;
    float lunghezzaCordaNormalizzata_ = 0;
};

}  // namespace brenvale
