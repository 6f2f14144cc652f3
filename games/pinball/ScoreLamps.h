#pragma once

#include <vector>

#include "app/content/kit/ScoreWatch.h"
#include "app/match/ControllerLivello.h"
#include "engine/render/ParticleEmitter.h"

namespace brenvale::pinball {

/// Lights one lamp for each of a side's points, and sets off fireworks where it scored.
class ScoreLamps : public Component {
public:
    /// The rules, whose score for `side` the lamps show.
    Ref<ControllerLivello> match;
    Giocatore side = Giocatore::ROSSO;
    /// Hidden until lit.
    std::vector<Ref<Node>> lamps;
    Ref<ParticleEmitter> fireworks;

    void onLateFrame() override;

private:
    ScoreWatch score_;
};

}  // namespace brenvale::pinball
