#pragma once

#include "engine/render/Camera.h"

namespace brenvale {

/// Keeps a quad of two units by two, the child of a perspective camera, filling the view from just beyond the
/// near plane.
class AspectRatioScala : public Component {
public:
    /// Follows changes of the camera late in each frame.
    bool attivo = true;
    /// Scales evenly, to the longer side of the view.
    bool rapportoQuadrato = false;
    float distanzaDaNearClipPlane = 0.001F;
    /// At first the camera above the node, or else the main one.
    Ref<Camera> telecamera;

    void Scala();
    /// Scales again if the aspect, the field of view or the distance has changed.
    void Aggiorna();

    void onAttach() override;
    void onFirstFrame() override { Scala(); }
    void onLateFrame() override;

private:
    float oldAspectRatio_ = 0;
    float oldFov_ = 0;
    float oldDistanzaDaNearClipPlane_ = 0;
};

}  // namespace brenvale
