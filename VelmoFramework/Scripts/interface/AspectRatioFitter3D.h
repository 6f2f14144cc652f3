#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {

/// Sizes an orthographic camera so that a sprite is wholly in view and touches two opposite sides of it.
class AspectRatioFitter3D : public Component {
public:
    bool onStart = true;
    bool onUpdate = false;
    /// At first the node's own.
    Ref<SpriteRenderer> quadratoDaTenereNellaVista;
    /// At first the node's own, or else the main one.
    Ref<Camera> telecamera;

    void Regola() const;
    bool IsSpriteRendererAssegnato() const { return static_cast<bool>(quadratoDaTenereNellaVista); }
    bool IsTelecameraAssegnata() const { return static_cast<bool>(telecamera); }

    void onAttach() override;
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace brenvale
