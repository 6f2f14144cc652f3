#pragma once

#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Draws a Bézier path into a line: a rope, a fishing line, a tentacle.
class BezierRenderer : public Component {
public:
    bool onStart = true;
    /// Draws again late in every frame.
    bool onUpdate = true;
    int risoluzioneLinea = CurvaBezier::kRisoluzione;
    Ref<LineRenderer> lineRenderer;
    CurvaBezier curva;

    void Disegna() { curva.Disegna(lineRenderer, risoluzioneLinea); }

    void onFirstFrame() override {
        if (onStart) Disegna();
    }
    void onLateFrame() override {
        if (onUpdate) Disegna();
    }
};

}  // namespace brenvale
