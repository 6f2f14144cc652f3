#pragma once

#include <array>

#include "app/content/kit/ScoreWatch.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/penalties/ControllerRigori.h"

namespace brenvale::penalties {

/// Shows whose move it is and where their finger goes, and makes the most of a goal: the net billows, paper
/// flies and the keeper hangs his head. It only watches the match.
class PitchShow : public Component {
public:
    /// The rules, whose turns it shows.
    Ref<ControllerRigori> match;
    /// An arrow up from the spot, in the shooter's colour, while a person may shoot.
    Ref<SpriteRenderer> shotHint;
    /// Arrows either side of the keeper, in the keeper's colour, while a person may dive.
    std::array<Ref<SpriteRenderer>, 2> diveHints;
    Ref<Node> net;
    /// The crowd, which jumps up at a goal.
    Ref<Node> stand;
    /// Thrown in the scorer's colour.
    std::array<Ref<ParticleEmitter>, 2> confetti;
    Ref<SpriteRenderer> keeperFace;
    Sprite calmFace;
    Sprite blinkFace;
    Sprite glumFace;

    void onFrame() override;

private:
    void showHints();
    void celebrate(Giocatore scorer);

    std::array<ScoreWatch, 2> scores_;
    float clock_ = 0;
    /// Seconds that the keeper stays glum.
    float glum_ = 0;
};

}  // namespace brenvale::penalties
