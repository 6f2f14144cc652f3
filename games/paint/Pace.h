#pragma once

#include "engine/animation/ClipPlayer.h"
#include "games/paint/RulloPittura.h"

namespace brenvale::paint {

/// Plays the clips of its node as fast as the roller's material says that it spins.
class Pace : public Component {
public:
    explicit Pace(Ref<RulloPittura> roller) : roller_(roller) {}

    void onCreate() override { player_ = node().get<ClipPlayer>(); }
    void onFrame() override;

private:
    Ref<RulloPittura> roller_;
    Ref<ClipPlayer> player_;
};

}  // namespace brenvale::paint
