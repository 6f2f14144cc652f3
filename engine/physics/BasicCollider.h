#pragma once

#include <optional>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Validation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// What Collider2D and Collider3D have in common. A collider is a shape in its node's space: it follows the
/// node's scale, is inert at scale 0, and takes its layer and tag from the node. It belongs to the nearest
/// body on its node or above; without one it is a wall or a fixed area.
///
/// Two solids collide when at least one is on a dynamic body. A trigger stops nothing and reports the solids
/// and triggers that overlap it, however they were moved, unless both are scenery: on a static body, or
/// without a body and never moved. Colliders of the same body never meet. Contact hooks are called on the
/// collider's node and on its body's.
template <class Self, class Vector>
class BasicCollider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    Self& setTrigger(bool trigger = true) {
        if (trigger != trigger_) reshape();
        trigger_ = trigger;
        return self();
    }

    /// Where the shape's origin lies in the node's space.
    Vector offset() const { return offset_; }
    Self& setOffset(Vector offset) {
        if (physics::acceptFinite(offset, "collider offset")) resize(offset_, offset);
        return self();
    }

    /// Without a material of its own a collider uses its body's, or else the default one.
    const std::optional<PhysicsMaterial>& material() const { return material_; }
    Self& setMaterial(PhysicsMaterial material) {
        material_ = material;
        return self();
    }

    /// Colliders on these layers neither hit nor trigger this one, whatever the CollisionMatrix says. Queries
    /// are not affected. Each call replaces the mask.
    LayerMask ignoredLayers() const { return ignoredLayers_; }
    Self& ignoreLayers(LayerMask layers) {
        ignoredLayers_ = layers;
        return self();
    }

    /// True for the shapes that cannot be part of a body.
    virtual bool isScenery() const { return false; }
    /// Changes whenever the shape does.
    unsigned revision() const { return revision_; }

protected:
    void reshape() { ++revision_; }

    /// Games write some sizes every frame, so only a real change counts.
    template <class Measure>
    void resize(Measure& measure, Measure value) {
        if (measure == value) return;
        measure = value;
        reshape();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    bool trigger_ = false;
    Vector offset_{};
    std::optional<PhysicsMaterial> material_;
    LayerMask ignoredLayers_{};
    unsigned revision_ = 0;
};

}  // namespace brenvale
