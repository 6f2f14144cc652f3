#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brenvale {

class UiRect;

/// Moves both turn markers for as long as it is enabled, for a game whose play they would cover.
class TurnMarkerPlace : public Component {
public:
    /// Clears a square board as wide as the screen.
    static constexpr Vec2 kOffTheBoard{0, -660};

    /// `place` is in canvas units from the middle of the screen, as each side sees its own marker.
    explicit TurnMarkerPlace(Vec2 place = kOffTheBoard) : place_(place) {}

    void onEnable() override;
    void onDisable() override;

private:
    void moveMarkers(Vec2 place) const;

    Vec2 place_;
    Vec2 usualPlace_;
    std::array<Ref<UiRect>, 2> markers_;
};

}  // namespace brenvale
