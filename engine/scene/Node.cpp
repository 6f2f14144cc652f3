/*
 * Builds, copies, moves and switches the nodes of a scene tree, in which a parent owns its
 * children and a scene its roots. A new node starts dormant, is filled by its tree, and only then
 * wakes, which lets `refreshActive` run the hooks of the finished subtree. Moves go through
 * `detach`, which needs the old parent and scene still in place. Destruction is only requested
 * here: the world is told, while `retire` ends the components' work and `expireSubtree` kills the
 * Refs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace brenvale {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Node& Node::child(std::string name) {
    return dormantChild(std::move(name)).wake();
}

Node& Node::child(std::string name, Tree tree) {
    Node& made = dormantChild(std::move(name));
    made.grow(std::make_shared<const Tree>(std::move(tree)));
    return made.wake();
}

Node& Node::tagged(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Node& Node::onLayer(Layer layer) {
    // An index out of range goes to the nearest end: 40 becomes 31 and -1 becomes 0.
    layer_.index = std::clamp(layer.index, 0, Layer::kCount - 1);
    return *this;
}

Node& Node::hidden() {
    setActive(false);
    return *this;
}

Node& Node::copy(Ref<Node> parent) const {
    return dormantCopy(parent).wake();
}

Node& Node::copy(Vec3 position, Quat rotation, Ref<Node> parent) const {
    return dormantCopy(parent).setPosition(position).setRotation(rotation).wake();
}

Node& Node::dormantCopy(Ref<Node> parent) const {
    if (!tree_) throw std::logic_error('"' + path() + "\" was not built from a Tree, so it cannot be copied");
    Node& made = parent ? parent->dormantChild(name_) : world().scenes().active().dormantRoot(name_);
    // Set before the tree runs, because each child takes its layer from its parent when it is
    // made.
    made.layer_ = layer_;
    made.grow(tree_);
    // The tree may have changed these values on the root, so the template's current ones are put
    // back after it. The node is still dormant, so no hook runs yet.
    made.active_ = active_;
    return made.tagged(tag_)
        .onLayer(layer_)
        .at(localPosition_)
        .setLocalRotation(localRotation_)
        .scaled(localScale_);
}

Node& Node::dormantChild(std::string name) {
    Node& made = adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    made.layer_ = layer_;
    // While this is set, nodes added below wake without becoming active in the scene, since their
    // parent is not.
    made.dormant_ = true;
    return made;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

void Node::grow(std::shared_ptr<const Tree> tree) {
    tree_ = std::move(tree);
    // When the tree throws a standard exception, the error is logged and the node keeps what was
    // built so far; the caller still wakes it.
    guarded(this, [&] { (*tree_)(*this); });
}

Node& Node::wake() {
    dormant_ = false;
    refreshActive();
    return *this;
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // `onAttach` can already reach the node, but lookups on the node don't find the component
    // until it is in the list. Creation and enabling come after that, so those hooks can find it.
    added.node_ = this;
    added.onAttach();
    components_.push_back(std::move(component));
    added.createIfDue();
    added.refreshRunning();
}

void Node::remove(Component& component) {
    component.retire();
    // Refs die before the component leaves the list, and the object itself is deleted last, when
    // `removed` goes out of scope.
    component.expire();
    const auto place = std::ranges::find(components_, &component, [](const auto& own) { return own.get(); });
    const std::unique_ptr<Component> removed = std::move(*place);
    components_.erase(place);
}

std::string Node::path() const {
    return parent_ != nullptr ? parent_->path() + '/' + name_ : name_;
}

void Node::setActive(bool active) {
    active_ = active;
    refreshActive();
}

void Node::destroy() {
    world().doom(*this);
}

void Node::keepAcrossScenes() {
    // Only roots carry a scene, so the request climbs to the root and moves the whole tree. Asking
    // again changes nothing.
    if (parent_ != nullptr) {
        parent_->keepAcrossScenes();
    } else if (Scene& kept = world().scenes().kept(); scene_ != &kept) {
        moveTo(nullptr, &kept);
    }
}

/// All flags change before any hook runs. A hook may activate or hide anything: the nested change runs
/// its own hooks, and each component's state is checked again as this pass reaches it.
void Node::refreshActive() {
    std::vector<Component*> affected;
    propagateActive(parent_ == nullptr || parent_->activeInScene_, affected);
    if (activeInScene_) {
        // Every affected component is created before the first one is enabled below, so an
        // enabling hook finds its neighbours created.
        for (Component* component : affected) component->createIfDue();
    } else {
        for (Component* component : affected) component->stopAllRoutines();
    }
    for (Component* component : affected) component->refreshRunning();
}

void Node::propagateActive(bool parentActive, std::vector<Component*>& affected) {
    const bool activeInScene = parentActive && active_ && !dormant_;
    // Where the state stays the same, nothing below can change either, so the walk stops and those
    // components get no hooks.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->propagateActive(activeInScene, affected);
}

void Node::retire() {
    dormant_ = true;
    refreshActive();
    // The subtree has just been switched off, so a search of active nodes alone would find
    // nothing.
    for (const Ref<Component>& component : getAllBelow<Component>(Search::IncludeInactive))
        component->retire();
}

void Node::expireSubtree() {
    expire();
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireSubtree();
}

void Node::setParent(Ref<Node> parent) {
    if (parent.get() == parent_) return;
    if (parent && parent->isInside(*this)) {
        Log::warning('"' + path() + "\" cannot become a child of itself");
        return;
    }
    // Read before the move, while the pose still comes from the old parent.
    const WorldPose before = pose();
    moveTo(parent.get(), parent ? nullptr : &world().scenes().active());
    const Vec3 outer = parent ? parent->worldScale() : Vec3::one();
    // The local scale is the world scale divided by the new parent's: 6 under a parent of 2 gives
    // 3. Under a parent scale of 0 no value fits, so the node keeps its own.
    const auto kept = [](float wanted, float by, float own) { return by != 0 ? wanted / by : own; };
    setLocalScale({kept(before.scale.x, outer.x, localScale_.x), kept(before.scale.y, outer.y, localScale_.y),
                   kept(before.scale.z, outer.z, localScale_.z)});
    // The cached pose still belongs to the old parent. Without the invalidation, `setPosition`
    // could find the wanted position already there and leave the local one unchanged.
    invalidatePose().setPosition(before.position).setRotation(before.rotation);

    // The count is read anew on each pass and the walk goes by index, so a hook may add
    // components.
    for (int i = 0; i < componentCount(); ++i) componentAt(i).call(&Component::onParentChanged);
    refreshActive();
}

void Node::moveTo(Node* parent, Scene* scene) {
    // Must come before the new parent and scene are set, because `siblings` uses them to find the
    // list that owns this node.
    std::unique_ptr<Node> self = detach();
    parent_ = parent;
    scene_ = scene;
    siblings().push_back(std::move(self));
}

Node::Children& Node::siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<Node> Node::detach() {
    const auto place = siblings().begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings().erase(place);
    return self;
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.emplace_back(*child);
    return snapshot;
}

int Node::siblingIndex() const {
    const auto place = std::ranges::find(siblings(), this, [](const auto& node) { return node.get(); });
    return static_cast<int>(place - siblings().begin());
}

void Node::setSiblingIndex(int index) {
    std::unique_ptr<Node> self = detach();
    // Clamped after the node is taken out, so the index counts the others only: in A, B, C, moving
    // A to 5 gives place 2 and the order B, C, A.
    const int place = std::clamp(index, 0, static_cast<int>(siblings().size()));
    siblings().insert(siblings().begin() + place, std::move(self));
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isInside(ancestor));
}

Ref<Node> Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
        if (const Ref<Node> found = child->find(name)) return found;
    }
    return {};
}

Node& instantiate(std::string name, Tree tree, Ref<Node> parent) {
    if (parent) return parent->child(std::move(name), std::move(tree));
    return world().scenes().active().child(std::move(name), std::move(tree));
}

Node& makeNode(std::string name) {
    return world().scenes().active().child(std::move(name));
}

}  // namespace brenvale
