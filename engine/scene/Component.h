#pragma once

#include <concepts>
#include <cstdint>

#include "engine/scene/Event.h"
#include "engine/scene/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace brenvale {

class Node;
struct Contact2D;
struct Contact3D;

/// The moments at which the engine calls every running component.
enum class Step : std::uint8_t { Physics, Frame, LateFrame };
inline constexpr int kStepCount = 3;

/// A behaviour attached to a node. Make one with Node::add, and override the hooks it needs. An exception
/// that leaves a hook is logged as an error, and the frame goes on.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool isActiveAndEnabled() const;

    /// Removes this component alone, at the end of the frame.
    void destroy();

    /// Runs `routine` at once, up to its first wait. It ends early when this component is destroyed or its
    /// node deactivated. On an inactive node nothing starts, and a warning says so.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Inside Node::add, even on a dormant node: the place for required components and default references.
    virtual void onAttach() {}
    /// Once, when the node first becomes active in the scene, even if the component is disabled. A whole
    /// subtree is created, parents first, before any of it is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, just before the first step; it waits while the component is disabled or its node inactive.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only for a component that was created. The rest of its subtree is still there.
    virtual void onDestroy() {}
    /// The app is about to end; nothing has been disabled yet.
    virtual void onQuit() {}
    /// The node was given another parent.
    virtual void onParentChanged() {}

    virtual void onCollisionBegin2D(const Contact2D& /*contact*/) {}
    virtual void onCollisionStay2D(const Contact2D& /*contact*/) {}
    virtual void onCollisionEnd2D(const Contact2D& /*contact*/) {}
    virtual void onTriggerBegin2D(const Contact2D& /*contact*/) {}
    virtual void onTriggerStay2D(const Contact2D& /*contact*/) {}
    virtual void onTriggerEnd2D(const Contact2D& /*contact*/) {}
    virtual void onCollisionBegin3D(const Contact3D& /*contact*/) {}
    virtual void onCollisionStay3D(const Contact3D& /*contact*/) {}
    virtual void onCollisionEnd3D(const Contact3D& /*contact*/) {}
    virtual void onTriggerBegin3D(const Contact3D& /*contact*/) {}
    virtual void onTriggerStay3D(const Contact3D& /*contact*/) {}
    virtual void onTriggerEnd3D(const Contact3D& /*contact*/) {}

    /// True for a component whose steps come before those of all ordinary components.
    virtual bool runsEarly() const { return false; }

protected:
    Component() = default;

private:
    friend class Node;
    friend class StepRunner;
    friend class World;

    using Hook = void (Component::*)();

    /// Notes which steps T overrides, so that the others cost nothing.
    template <class T>
    void detectSteps() {
        takesStep_[0] = !requires { requires std::same_as<decltype(&T::onPhysicsStep), Hook>; };
        takesStep_[1] = !requires { requires std::same_as<decltype(&T::onFrame), Hook>; };
        takesStep_[2] = !requires { requires std::same_as<decltype(&T::onLateFrame), Hook>; };
    }

    void call(Hook hook);
    void createIfDue();
    void refreshRunning();
    void retire();

    Node* node_ = nullptr;
    bool takesStep_[kStepCount] = {};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;  // Between onEnable and onDisable.
    bool hadFirstFrame_ = false;
    bool hasStartedRoutines_ = false;
    bool retired_ = false;
};

}  // namespace brenvale
