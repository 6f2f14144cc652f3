#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// A flat shadow on the ground under a node. Added to a node with no child, it flattens that node and makes
/// `ombra` under it: give `ombraMesh` the target's mesh and a translucent unlit material.
class OmbraDeformabile : public Component {
public:
    /// The shadow's scale at two world heights of the target, and no further.
    struct ImpostazioniScala {
        float coordinataInBasso = 0;
        float scalaInBasso = 1;
        float coordinataInAlto = 5;
        float scalaInAlto = 0.5F;
    };

    /// From the low height to the high one the offset grows by this many times itself, and goes on above.
    struct ImpostazioniAllontanamento {
        float coordinataInBasso = 0;
        float coordinataInAlto = 5;
        float fattoreAllontamento = 0;
    };

    /// The world height of the ground.
    float coordinataY = 0;
    Vec3 offset;
    bool scalaInBaseAdAltezza = false;
    ImpostazioniScala impostazioniScala;
    bool allontanaInBaseAdAltezza = false;
    ImpostazioniAllontanamento impostazioniAllontanamento;
    Ref<Node> target;
    /// Turns with the target.
    Ref<Node> ombra;
    /// Shown only while the target is active in the scene.
    Ref<MeshRenderer> ombraMesh;

    void ImpostaTarget() const {}

    void onAttach() override;
    void onLateFrame() override;

private:
    Vec3 OffsetA(float altezza) const;
    float ScalaA(float altezza) const;
};

}  // namespace brenvale
