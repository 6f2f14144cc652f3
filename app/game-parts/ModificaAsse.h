#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Holds chosen world coordinates of its node at what they were on its first frame.
class ModificaAsse : public Component {
public:
    bool bloccaX = false;
    bool bloccaY = false;
    bool bloccaZ = false;
    Vec3 posizioneIniziale;

    void onFirstFrame() override { posizioneIniziale = node().position(); }

    void onLateFrame() override {
        const Vec3 now = node().position();
        node().setPosition({bloccaX ? posizioneIniziale.x : now.x, bloccaY ? posizioneIniziale.y : now.y,
                            bloccaZ ? posizioneIniziale.z : now.z});
    }
};

}  // namespace brenvale
