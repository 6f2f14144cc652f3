#pragma once

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/Camera.h"

namespace brenvale {

/// Fades the camera's background, as the games that show whose turn it is by that colour do. The tween
/// belongs to `owner`, so that cancelling a zoom or a shake of the camera does not leave the colour half
/// changed.
inline void fadeBackground(Node& owner, Ref<Camera> camera, Color color, float seconds) {
    VelmoTween::Colore(owner, camera->background(), color, seconds)->SetOnUpdate([camera](Color now) {
        camera->setBackground(now);
    });
}

}  // namespace brenvale
