#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/internal/Space2D.h"
#include "engine/scene/System.h"

namespace brenvale::physics {

/// The enabled joints. Box2D frees a joint along with either of its bodies, so no pointer to one is kept:
/// each is found again by its component's serial.
class JointSet2D : public System {
public:
    void add(Joint2D& joint) { joints_.push_back(&joint); }
    void remove(const Joint2D& joint) { std::erase(joints_, &joint); }

    /// Makes, updates and destroys Box2D's joints to match the components.
    void load(const Registry<Space2D>& registry, b2Body& ground) const;

private:
    void destroyOrphans(b2World& world) const;

    std::vector<Joint2D*> joints_;
};

}  // namespace brenvale::physics
