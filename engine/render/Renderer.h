#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace brenvale {

class DrawList;
struct View;

/// Something that cameras draw while it is enabled. Derive from RendererOf.
///
/// Solid meshes are drawn first and hide what is behind them. All else is painted from the lowest order to
/// the highest; within an order from far to near; and at equal depth in the order of creation.
class Renderer : public Component {
public:
    /// How a renderer takes part in a view.
    enum class Pass {
        /// Blended in sorting order, with soft edges of its own.
        Flat,
        /// Blended in sorting order, with hard edges.
        Translucent,
        /// Writes depth, with hard edges.
        Solid,
    };

    int order() const { return order_; }
    Renderer& setOrder(int order);

    /// The materials as other renderers may share them; a plain white one until some are set. The first
    /// one's colour tints all that a renderer draws, save that each part of a mesh has its own.
    std::span<const std::shared_ptr<Material>> sharedMaterials() const;
    Material& sharedMaterial() const { return *sharedMaterials().front(); }
    /// This renderer's own materials, cloned from the shared ones on the first call.
    std::span<const std::shared_ptr<Material>> materials();
    Material& material() { return *materials().front(); }
    Renderer& setMaterial(std::shared_ptr<Material> material);
    Renderer& setMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// Whether it is enabled and its bounds are in some camera's view. Needs no drawing.
    bool isVisible() const;
    /// Raised at the end of a frame in which the answer of isVisible() has changed. A renderer is watched
    /// from the first call of this on, and counts as invisible until then.
    Event<bool>& visibilityChanged();

    /// In world space; empty while there is nothing to draw.
    virtual Bounds bounds() const = 0;
    /// Adds triangles in world space. Must not change the scene.
    virtual void draw(DrawList& list, const View& view) const = 0;
    /// Softens the hard edges of what draw() added. Called in sorting order in a view with no multisampling.
    virtual void feather(DrawList& /*list*/) const {}
    virtual Pass pass() const { return Pass::Flat; }
    /// The atlas page that it is mostly drawn from, if known: solid renderers are grouped by it.
    virtual AtlasPage page() const { return {}; }

protected:
    /// A class that overrides these must call them.
    void onEnable() override;
    void onDisable() override;

    Color tint() const;

private:
    friend class RenderSystem;

    int order_ = 0;
    mutable std::vector<std::shared_ptr<Material>> materials_;
    bool ownsMaterials_ = false;
    std::unique_ptr<Event<bool>> visibilityChanged_;
    bool wasVisible_ = false;
    /// Its place in the render system's list while it is enabled.
    std::size_t slot_ = 0;
};

/// Gives the common setters the derived type, so that they chain with its own.
template <class Self>
class RendererOf : public Renderer {
public:
    Self& setOrder(int order) { return static_cast<Self&>(Renderer::setOrder(order)); }
    Self& setMaterial(std::shared_ptr<Material> material) {
        return static_cast<Self&>(Renderer::setMaterial(std::move(material)));
    }
};

}  // namespace brenvale
