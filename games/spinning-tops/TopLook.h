#pragma once

#include <vector>

#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/spinning-tops/Beyblade.h"

namespace brenvale::spinning_tops {

/// Shows what happens to a top: sparks where it strikes the other, and, when it falls, a drop behind the rim
/// with a dizzy face and no shadow, until it is back in the middle.
class TopLook : public Component {
public:
    /// The top that it shows.
    Ref<Beyblade> top;
    /// The pictures that drop behind the arena's rim during a fall, with the order that each has in play.
    std::vector<Ref<SpriteRenderer>> body;
    /// Sorting order that the body takes while it falls: under the arena.
    int fallenOrder = 0;
    Ref<Node> face;
    Ref<Node> dizzyFace;
    Ref<Node> shadow;
    /// Lies in the arena's plane, and is taken to each clash.
    Ref<ParticleEmitter> sparks;
    /// World units a second of the clash, at and above which the most sparks fly.
    float hardClash = 8;
    /// Sparks of the hardest clash, both tops' together.
    int mostSparks = 10;
    AudioClip suonoCaduta;
    AudioClip suonoRitorno;

    void onCreate() override;
    void onFrame() override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    void Mostra(bool caduta);

    std::vector<int> orders_;
    bool showsFall_ = false;
};

}  // namespace brenvale::spinning_tops
