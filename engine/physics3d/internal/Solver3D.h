#pragma once

#include <memory>

#include "engine/physics3d/internal/Space3D.h"

namespace brenvale::physics {

/// Mirrors the rigids in a Bullet world and moves them.
class Solver3D {
public:
    Solver3D(const Registry<Space3D>& registry, PairTracker<Space3D>& pairs);
    ~Solver3D();

    /// Gives Bullet what has changed since the last step.
    void load();
    /// Runs one substep and updates the rigids' poses and velocities.
    void advance(float seconds);

private:
    struct Machinery;

    void remake(Rigid3D& rigid);

    const Registry<Space3D>& registry_;
    std::unique_ptr<Machinery> machinery_;
};

}  // namespace brenvale::physics
