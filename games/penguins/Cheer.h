#pragma once

#include "app/content/kit/ScoreWatch.h"
#include "games/penguins/Pinguino.h"

namespace brenvale::penguins {

/// Shows who got the fish: on each of its points the penguin swells, and the emitter of this node plays.
class Cheer : public Component {
public:
    explicit Cheer(Ref<Pinguino> penguin) : penguin_(penguin) {}

    void onFrame() override;

private:
    Ref<Pinguino> penguin_;
    ScoreWatch score_;
};

}  // namespace brenvale::penguins
