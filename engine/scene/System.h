#pragma once

namespace brenvale {

/// A service that lives as long as its world and takes part in the frame: input, physics, sound. It is
/// made on first use by World::system. Systems run in the order they were made, so one that asks for
/// another in its constructor runs after it; they are destroyed after all nodes, last made first.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// The clock has advanced and no component has run: input and UI pointers.
    virtual void beginFrame() {}
    /// Before the components' physics steps.
    virtual void beginPhysicsStep() {}
    /// After them: the solve and the contact callbacks.
    virtual void solvePhysicsStep() {}
    /// After the per-frame steps and routines, before the late steps: clips.
    virtual void animate() {}
    /// After the late steps, destruction and scene changes: whatever drawing and sound will read.
    virtual void endFrame() {}
};

}  // namespace brenvale
