#pragma once

#include <array>

#include "app/content/kit/ScoreWatch.h"
#include "games/fishing/CannaDaPesca.h"

namespace brenvale::fishing {

/// The cat that holds a rod. Its node stays at the rod's tip, upright for its side, so it trots along the
/// pier after the finger. It only watches the rules.
class Angler : public Component {
public:
    /// Where the pole leaves the grip, from the tip.
    static constexpr Vec3 kGrip{-0.3F, -1.75F};

    /// The rod that it holds.
    Ref<CannaDaPesca> rod;
    /// Its pivot is between the feet.
    Ref<Node> body;
    Ref<SpriteRenderer> face;
    Ref<Node> crank;
    /// The outline and the fill, in the node's own space.
    std::array<Ref<LineRenderer>, 2> pole;
    Ref<ParticleEmitter> cheer;

    void onLateFrame() override;

private:
    bool isWinding() const;
    void noticeCatch();
    Sprite expression() const;
    void pose(float walkingSpeed);
    void bendPole();

    ScoreWatch score_;
    float clock_ = 0;
    float joyLeft_ = 0;
    float lean_ = 0;
    float bend_ = 0;
};

}  // namespace brenvale::fishing
