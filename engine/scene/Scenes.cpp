/*
 * Keeps the loaded scenes and turns load and unload calls into requests, which carryOutRequests
 * performs later. A load appends the new scene, unloads the others if it is a single load, then
 * runs the builder with the new roots dormant and wakes them once all exist. Names are checked
 * when a request is made, and an unload checks again when it is carried out. The list of loaded
 * scenes starts with one and is never emptied, which active() relies on.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace brenvale {
namespace {

constexpr float kProgressWhenHeld = 0.9F;

}  // namespace

std::vector<Ref<Node>> Scene::roots() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(roots_.size());
    for (const auto& root : roots_) snapshot.emplace_back(*root);
    return snapshot;
}

Node& Scene::child(std::string name) {
    return finish(dormantRoot(std::move(name)));
}

Node& Scene::child(std::string name, Tree tree) {
    Node& root = dormantRoot(std::move(name));
    root.grow(std::make_shared<const Tree>(std::move(tree)));
    return finish(root);
}

Node& Scene::dormantRoot(std::string name) {
    Node& root = *roots_.emplace_back(new Node(std::move(name)));
    root.scene_ = this;
    root.dormant_ = true;
    return root;
}

// Outside a build the root wakes at once; during one it is left to the last loop of build.
Node& Scene::finish(Node& root) const {
    return building_ ? root : root.wake();
}

void Scene::build(const std::function<void(Scene&)>& builder) {
    building_ = true;
    guarded(nullptr, [&] { builder(*this); });
    building_ = false;
    // Not this scene's roots alone: the builder may have kept some across scenes.
    for (const Ref<Node>& root : world().roots()) root->wake();
}

Scenes::Scenes() {
    loaded_.push_back(std::make_unique<Scene>(""));
}

void Scenes::define(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneOperation> Scenes::load(std::string_view name, LoadMode mode) {
    return requestLoad(name, mode, 0);
}

std::shared_ptr<SceneOperation> Scenes::loadAsync(std::string_view name, LoadMode mode) {
    return requestLoad(name, mode, 1);
}

std::shared_ptr<SceneOperation> Scenes::unloadAsync(std::string_view name) {
    if (findLoaded(name) == nullptr || loaded_.size() == 1) {
        Log::warning("The scene \"" + std::string(name) + "\" cannot be unloaded");
        return nullptr;
    }
    const auto unload = [this, name = std::string(name)] {
        // Looked up again by name, because a request carried out earlier may have unloaded the
        // scene.
        const Scene* scene = findLoaded(name);
        if (scene != nullptr && loaded_.size() > 1) unloadNow(*scene);
    };
    return request(unload, 0);
}

std::vector<Ref<Node>> Scenes::roots() const {
    std::vector<Ref<Node>> all;
    const auto append = [&](const Scene& scene) {
        for (const auto& root : scene.roots_) all.emplace_back(*root);
    };
    for (const auto& scene : loaded_) append(*scene);
    append(kept_);
    return all;
}

std::shared_ptr<SceneOperation> Scenes::requestLoad(std::string_view name, LoadMode mode, int framesLater) {
    if (!builders_.contains(name)) {
        Log::error("There is no scene called \"" + std::string(name) + '"');
        return nullptr;
    }
    return request([this, name = std::string(name), mode] { loadNow(name, mode); }, framesLater);
}

std::shared_ptr<SceneOperation> Scenes::request(Action carryOut, int framesLater) {
    // In frame 10, load may be carried out from frame 10 on, loadAsync from frame 11.
    requests_.push_back(
        {std::make_shared<SceneOperation>(), std::move(carryOut), Time::frame() + framesLater});
    return requests_.back().operation;
}

void Scenes::carryOutRequests() {
    // The list is emptied first, so requests made by a builder, and those held back below, gather
    // in a fresh list for the next call. A held request does not block the ones behind it.
    for (Request& request : std::exchange(requests_, {})) {
        SceneOperation& operation = *request.operation;
        if (operation.allowActivation && Time::frame() >= request.earliestFrame) {
            request.carryOut();
            operation.progress = 1;
            operation.done = true;
        } else {
            operation.progress = kProgressWhenHeld;
            requests_.push_back(std::move(request));
        }
    }
}

void Scenes::loadNow(const std::string& name, LoadMode mode) {
    // Appended before the others go, so the list keeps a scene throughout and its front is an old
    // one until only the new one is left: with A and B loaded, loading C removes A, then B.
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(name));
    while (mode == LoadMode::Single && loaded_.size() > 1) unloadNow(*loaded_.front());
    scene.build(builders_.at(name));
}

void Scenes::unloadNow(const Scene& scene) {
    // Repeated until no root is left, in case destroying nodes adds new roots to this scene.
    while (!scene.roots_.empty()) {
        for (const Ref<Node>& root : scene.roots()) root->destroy();
        world().destroyDoomed();
    }
    std::erase_if(loaded_, [&](const auto& candidate) { return candidate.get() == &scene; });
}

const Scene* Scenes::findLoaded(std::string_view name) const {
    // Additive loads can give several scenes the same name; the oldest is taken.
    const auto found =
        std::ranges::find_if(loaded_, [&](const auto& scene) { return scene->name() == name; });
    return found != loaded_.end() ? found->get() : nullptr;
}

}  // namespace brenvale
