#pragma once

#include <vector>

#include "engine/physics2d/internal/Space2D.h"

namespace brenvale::physics {

/// Mirrors the rigids in a Box2D world and moves them.
class Solver2D : private b2ContactListener {
public:
    Solver2D(const Registry<Space2D>& registry, PairTracker<Space2D>& pairs);

    /// Gives Box2D what has changed since the last step.
    void load();
    /// Runs one substep and updates the rigids' poses and velocities.
    void advance(float seconds);

private:
    struct Mover {
        Rigid2D* rigid;
        float angleBefore;
    };

    void load(Rigid2D& rigid);
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    const Registry<Space2D>& registry_;
    PairTracker<Space2D>& pairs_;
    b2World world_{b2Vec2_zero};
    /// What hinges without a second body are pinned to. The world owns it.
    b2Body* ground_;
    std::vector<Mover> movers_;
};

inline Part2D& partOf(b2Fixture& fixture) {
    return *reinterpret_cast<Part2D*>(fixture.GetUserData().pointer);
}

}  // namespace brenvale::physics
