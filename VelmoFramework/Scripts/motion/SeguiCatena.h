#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// A link of a chain: it eases towards the point `distanzaMinima` short of its target.
class SeguiCatena : public Component {
public:
    Ref<Node> target;
    /// The share of the gap closed in a second.
    float velocitaFollow = 20;
    float distanzaMinima = 1;

    void onFrame() override {
        if (!target) return;
        const Vec3 qui = node().position();
        const Vec3 meta = target->position() - (target->position() - qui).normalized() * distanzaMinima;
        node().setPosition(lerp(qui, meta, Time::delta() * velocitaFollow));
    }
};

}  // namespace brenvale
