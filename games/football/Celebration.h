#pragma once

#include <array>

#include "app/content/kit/ScoreWatch.h"
#include "engine/render/ParticleEmitter.h"
#include "games/football/ControllerCalcio.h"

namespace brenvale::football {

/// Watches the score and sets the net off for each goal.
class Celebration : public Component {
public:
    /// The rules, whose goals it celebrates.
    Ref<ControllerCalcio> match;
    /// By the side that scores: the confetti that flies from the net it scored in.
    std::array<Ref<ParticleEmitter>, 2> confetti;
    std::array<Ref<Node>, 2> nets;

    void onFrame() override;

private:
    std::array<ScoreWatch, 2> watches_;
};

}  // namespace brenvale::football
