#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// An object tree: a function that fills the node it is given. The nodes stay dormant while it runs, so
/// no hook sees half a tree. A Tree that is kept for copies must capture by value.
using Tree = std::function<void(Node&)>;

class Scene;

/// Whether a search also looks at nodes that are not active in the scene.
enum class Search : std::uint8_t { ActiveOnly, IncludeInactive };

/// A place in the scene: a transform with a name, components and children. Angles are in degrees.
class Node final : public Object {
public:
    ~Node() override;

    // Building. Each returns the node it made or changed, so that calls chain.

    /// A new last child, on this node's layer.
    Node& child(std::string name);
    /// A new last child filled by `tree`. It can serve as a template for `copy`.
    Node& child(std::string name, Tree tree);
    Node& at(Vec3 localPosition) { return setLocalPosition(localPosition); }
    Node& turned(float degreesAboutZ) { return setLocalEuler({0, 0, degreesAboutZ}); }
    Node& turned(Vec3 localEuler) { return setLocalEuler(localEuler); }
    Node& scaled(float scale) { return setLocalScale({scale, scale, scale}); }
    Node& scaled(Vec3 scale) { return setLocalScale(scale); }
    Node& tagged(std::string tag);
    Node& onLayer(Layer layer);
    Node& hidden();

    /// Runs this template's tree again under `parent` (none: at the scene's root). The copy takes the
    /// template's name, tag, layer, local pose and active flag. Throws unless the node came from a Tree.
    Node& copy(Ref<Node> parent = {}) const;
    /// The same, placed in world space before any of its hooks run.
    Node& copy(Vec3 position, Quat rotation, Ref<Node> parent = {}) const;

    // Identity.

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    Layer layer() const { return layer_; }

    // Life.

    /// The node's own flag.
    bool isActive() const { return active_; }
    /// This node and all above it are active.
    bool isActiveInScene() const { return activeInScene_; }
    /// Runs the hooks of the whole subtree at once.
    void setActive(bool active);
    /// Destroys the subtree at the end of the frame. May be asked twice.
    void destroy();
    /// Moves this node's root out of its scene, so that loading another leaves it alone.
    void keepAcrossScenes();

    // Hierarchy.

    Ref<Node> parent() const { return parent_; }
    /// Keeps the world pose. None makes this a root of the active scene.
    void setParent(Ref<Node> parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& childAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the children change.
    std::vector<Ref<Node>> children() const;
    int siblingIndex() const;
    /// The index is clamped to the siblings that exist.
    void setSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool isInside(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, active or not.
    Ref<Node> find(std::string_view name) const;

    // Components. Lookups match base classes, and go depth first starting with this node.

    /// On a node that is active in the scene, the component is created and enabled before this returns.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> component = made.get();
        static_cast<Component&>(*made).detectSteps<T>();
        attach(std::move(made));
        return component;
    }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// The node's T, added first if it has none.
    template <class T>
    Ref<T> require() {
        const Ref<T> existing = get<T>();
        return existing ? existing : add<T>();
    }

    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        appendOwn(found);
        return found;
    }

    /// On this node or the nearest one above it, active or not.
    template <class T>
    Ref<T> getAbove() const {
        const Ref<T> own = get<T>();
        return own || parent_ == nullptr ? own : parent_->getAbove<T>();
    }

    template <class T>
    Ref<T> getBelow(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !activeInScene_) return {};
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            found = children_[i]->getBelow<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        visit(search, [&](const Node& node) { node.appendOwn(found); });
        return found;
    }

    /// Components are never removed mid-frame, so walking them by index is safe.
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& componentAt(int index) const { return *components_[static_cast<std::size_t>(index)]; }

    /// Calls `visitor` with this node and all below it. The visitor must not change the hierarchy.
    template <class Visitor>
    void visit(Search search, Visitor&& visitor) const {
        if (search == Search::ActiveOnly && !activeInScene_) return;
        visitor(*this);
        for (const auto& child : children_) child->visit(search, visitor);
    }

    // Transform. A value that is not finite is refused with a warning.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return localRotation_.euler(); }
    Vec3 localScale() const { return localScale_; }
    Node& setLocalPosition(Vec3 position);
    Node& setLocalRotation(Quat rotation);
    Node& setLocalEuler(Vec3 euler) { return setLocalRotation(Quat::fromEuler(euler)); }
    Node& setLocalScale(Vec3 scale);

    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 euler() const { return rotation().euler(); }
    /// The product of the scales from the root down; approximate under a parent both turned and stretched.
    Vec3 worldScale() const { return pose().scale; }
    Node& setPosition(Vec3 position);
    Node& setRotation(Quat rotation);
    Node& setEuler(Vec3 euler) { return setRotation(Quat::fromEuler(euler)); }

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    /// Each gives the node the smallest rotation that points the axis that way; zero changes nothing.
    Node& setRight(Vec3 direction);
    Node& setUp(Vec3 direction);
    Node& setForward(Vec3 direction);
    Node& lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

    Node& moveBy(Vec3 worldOffset) { return setPosition(position() + worldOffset); }
    /// Turns about the node's own axes.
    Node& rotateLocal(Vec3 euler) { return setLocalRotation(localRotation_ * Quat::fromEuler(euler)); }
    Node& rotateWorld(Vec3 euler) { return setRotation(Quat::fromEuler(euler) * rotation()); }

    const Mat4& localToWorld() const { return pose().matrix; }
    Vec3 toWorld(Vec3 localPoint) const { return localToWorld().transformPoint(localPoint); }
    /// An axis whose scale is 0 gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Changes whenever the world pose may have, also through an ancestor: a cheap test for caches.
    std::uint32_t poseStamp() const { return pose().stamp; }

private:
    friend class Scene;
    friend class World;

    using Children = std::vector<std::unique_ptr<Node>>;

    struct WorldPose {
        Mat4 matrix;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint32_t stamp = 0;
    };

    explicit Node(std::string name);

    template <class T>
    void appendOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Node& adopt(std::unique_ptr<Node> child);
    Node& dormantChild(std::string name);
    Node& dormantCopy(Ref<Node> parent) const;
    void grow(std::shared_ptr<const Tree> tree);
    Node& wake();
    void attach(std::unique_ptr<Component> component);
    void remove(Component& component);
    Children& siblings() const;
    std::unique_ptr<Node> detach();
    void moveTo(Node* parent, Scene* scene);

    void refreshActive();
    void propagateActive(bool parentActive, std::vector<Component*>& affected);
    void retire();
    void expireSubtree();

    const WorldPose& pose() const {
        if (poseStale_) refreshPose();
        return pose_;
    }
    void refreshPose() const;
    Node& invalidatePose();
    bool accepts(bool isFinite) const;

    std::string name_;
    std::string tag_;
    Layer layer_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // Set on roots only.
    Children children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Tree> tree_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    mutable WorldPose pose_;
    mutable bool poseStale_ = true;

    bool active_ = true;
    bool dormant_ = false;  // Being built, or being destroyed.
    bool activeInScene_ = false;
};

/// Builds `tree` on a new node under `parent` (none: a root of the active scene), then activates it.
Node& instantiate(std::string name, Tree tree, Ref<Node> parent = {});

/// A new, empty, active root of the active scene.
Node& makeNode(std::string name);

}  // namespace brenvale
