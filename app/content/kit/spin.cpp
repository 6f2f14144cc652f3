/*
 * Tweens a plain number and rebuilds the rotation from it at each step.
 */
#include "app/content/kit/spin.h"

#include <optional>

#include "engine/scene/Node.h"

namespace brenvale {

TweenRef spin(Ref<Node> node, float degrees, float seconds) {
    TweenRef tween = VelmoTween::Valore(node, 0.F, degrees, seconds);
    tween->SetOnUpdate(node, [node, start = std::optional<Quat>()](float turned) mutable {
        if (!start) start = node->localRotation();
        // Always worked out from the starting pose, so rounding does not build up over the steps.
        node->setLocalRotation(*start * Quat::fromEuler({0, 0, turned}));
    });
    return tween;
}

}  // namespace brenvale
