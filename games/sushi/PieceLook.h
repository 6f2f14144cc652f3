#pragma once

#include <vector>

#include "engine/content/Sprite.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"

namespace brenvale::sushi {

class Sashimi;

/// Dresses an ordinary piece as one of several kinds, and lets it vanish into the mouth it reaches. A caught
/// piece keeps its collider and waits at the mouth until the next set, so only its picture goes.
class PieceLook : public Component {
public:
    /// The piece that it dresses.
    Ref<Sashimi> sashimi;
    /// The picture's node, which shrinks away once the piece is eaten.
    Ref<Node> look;
    /// What an ordinary piece may be; a rice ball keeps its own picture.
    std::vector<Sprite> kinds;

    void onEnable() override;
    void onFrame() override;

private:
    /// Each piece draws its kind from a stream of its own, away from the match's dice.
    static RandomStream& kindStream();

    Ref<Node> plate_;
    bool eaten_ = false;
};

}  // namespace brenvale::sushi
