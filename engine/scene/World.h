#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/System.h"

namespace brenvale {

class RoutineScheduler;
class Scenes;
class StepRunner;

/// Everything that is running: scenes, clock, routines and systems. One exists at a time, and `world()`
/// is that one. Destroying it announces the quit, then disables and destroys every node.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool exists();

    /// Runs one frame that took `seconds`: all of it but the drawing.
    void advance(double seconds);

    /// True from the moment the quit is announced. Nothing should be made on demand after that.
    bool isQuitting() const { return quitting_; }

    template <class T>
    T& system() {
        if (T* existing = findSystem<T>()) return *existing;
        return static_cast<T&>(addSystem(slotOf<T>(), std::make_unique<T>()));
    }

    /// Null when nothing has asked for a T yet.
    template <class T>
    T* findSystem() const {
        const std::size_t slot = slotOf<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }

    // Searches go depth first through the loaded scenes and the kept nodes.

    template <class T>
    Ref<T> findFirst(Search search = Search::ActiveOnly) const {
        for (const Ref<Node>& root : roots()) {
            if (const Ref<T> found = root->getBelow<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> findAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& root : roots()) {
            const std::vector<Ref<T>> found = root->getAllBelow<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    Ref<Node> findNode(std::string_view name, Search search = Search::ActiveOnly) const;
    std::vector<Ref<Node>> roots() const;
    int nodeCount() const;

    Scenes& scenes() const { return *scenes_; }
    Clock& clock() { return clock_; }
    RoutineScheduler& routines() const { return *routines_; }

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    static std::size_t nextSlot();

    StepRunner& steps() const { return *steps_; }
    System& addSystem(std::size_t slot, std::unique_ptr<System> system);
    void runSystems(void (System::*phase)());
    void runPhysicsStep();
    void doom(Object& object) { doomed_.emplace_back(object); }
    void destroyDoomed();
    static void destroyNow(Node& node);
    void destroySystems();

    Clock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<StepRunner> steps_;
    std::unique_ptr<Scenes> scenes_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemSlots_;
    std::vector<Ref<Object>> doomed_;
    bool quitting_ = false;
};

/// The world that exists now. Throws when there is none.
World& world();

}  // namespace brenvale
