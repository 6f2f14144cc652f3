#pragma once

#include "app/content/kit/BoardPieceLook.h"
#include "games/checkers/PezzoDama.h"

namespace brenvale::checkers {

/// A man or king with a face: it bobs while picked, gasps and trembles when it is about to be jumped, throws
/// stars when crowned and dust when taken.
class CheckerLook : public BoardPieceLook {
public:
    /// The piece that it shows.
    Ref<PezzoDama> piece;
    Ref<ParticleEmitter> crowningStars;

    void onEnable() override;

protected:
    std::optional<Mood> feel() override;

private:
    bool isInDanger() const;

    bool wasKing_ = false;
    bool wasTaken_ = false;
};

}  // namespace brenvale::checkers
