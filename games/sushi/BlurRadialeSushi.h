#pragma once

#include "engine/scene/Node.h"

namespace brenvale {
class Rotazione;
class SpriteRenderer;
}  // namespace brenvale

namespace brenvale::sushi {

/// Fades a speed-blur picture in as the plate spins up, and out as it slows.
class BlurRadialeSushi : public Component {
public:
    // Set by the tree.
    /// The plate's spin, and the blur picture that it fades.
    Ref<Rotazione> scriptRotazione;
    Ref<SpriteRenderer> spriteEffettoVelocita;
    /// The spin, in the spinning component's units, at which the blur starts to show and at which it is
    /// whole. Outside that range it is left as it was, so the range should cover every speed the plate takes.
    float rotazioneMinimaPerEffetto = 0;
    float rotazioneMassimaPerEffetto = 1;

    void onFrame() override;
};

}  // namespace brenvale::sushi
