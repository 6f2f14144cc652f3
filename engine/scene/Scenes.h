#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace brenvale {

/// A named set of root nodes that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// A snapshot, safe to walk while the roots change.
    std::vector<Ref<Node>> roots() const;

    /// A new root. While the scene is being loaded, its roots stay dormant until all are built.
    Node& child(std::string name);
    Node& child(std::string name, Tree tree);

private:
    friend class Node;
    friend class Scenes;

    Node& dormantRoot(std::string name);
    Node& finish(Node& root) const;
    void build(const std::function<void(Scene&)>& builder);

    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
    bool building_ = false;
};

enum class LoadMode : std::uint8_t { Single, Additive };

/// A load or unload under way. It is carried out at the end of a frame, never inside its caller.
struct SceneOperation {
    /// While false, a load holds with its progress at 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

/// The scenes that can be loaded and those that are: `world().scenes()`.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    /// Starts with one empty, nameless scene.
    Scenes();

    void define(std::string name, Builder builder);
    /// Loads at the end of this frame. An unknown name logs an error and gives null.
    std::shared_ptr<SceneOperation> load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Like `load`, but takes one frame more, in which the caller may hold the activation back.
    std::shared_ptr<SceneOperation> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// A scene that is not loaded, or is the only one, logs a warning and gives null.
    std::shared_ptr<SceneOperation> unloadAsync(std::string_view name);

    /// The scene that takes new roots: the oldest loaded one.
    Scene& active() const { return *loaded_.front(); }
    /// Where nodes kept across scene loads live. It does not count as loaded.
    Scene& kept() { return kept_; }
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    /// The roots of the loaded scenes, then the kept ones.
    std::vector<Ref<Node>> roots() const;

private:
    friend class World;

    struct Request {
        std::shared_ptr<SceneOperation> operation;
        Action carryOut;
        std::uint64_t earliestFrame = 0;
    };

    std::shared_ptr<SceneOperation> requestLoad(std::string_view name, LoadMode mode, int framesLater);
    std::shared_ptr<SceneOperation> request(Action carryOut, int framesLater);
    void carryOutRequests();
    void loadNow(const std::string& name, LoadMode mode);
    void unloadNow(const Scene& scene);
    const Scene* findLoaded(std::string_view name) const;

    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene kept_{"Kept"};
    std::vector<Request> requests_;
};

}  // namespace brenvale
