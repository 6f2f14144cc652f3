/*
 * Swings a blend value without end: each finished tween calls Onda again with its two ends
 * swapped.
 */
#include "games/fishing/Mare.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/scene/Node.h"

namespace brenvale::fishing {

void Mare::Onda(float da, float a) {
    VelmoTween::Valore(node(), da, a, velocitaMare)
        ->SetOnUpdate([this](float valore) { valoreBlendShape = valore; })
        .SetOnComplete(callback(this, &Mare::Onda, a, da));
}

}  // namespace brenvale::fishing
