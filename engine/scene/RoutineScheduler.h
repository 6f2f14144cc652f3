#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace brenvale {

class Component;

/// Owns a world's running routines and resumes them in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    bool isRunning(RoutineHandle handle) const;
    void stop(RoutineHandle handle);
    void stopAllOf(const Component& owner);

    void resumeAfterFrame();
    void resumeAfterPhysicsStep();

    /// Called by the routine that is running, as it suspends.
    void suspend(std::coroutine_handle<> resumePoint, const Wait& wait);

private:
    struct Task {
        Routine routine;
        Component* owner = nullptr;  // Valid until the task has ended: an owner stops its routines.
        std::uint64_t id = 0;
        std::coroutine_handle<> resumePoint;
        Wait wait;
        double dueTime = 0;
        std::uint64_t frameSuspended = 0;
        bool executing = false;
        bool ended = false;
    };

    Task* find(RoutineHandle handle) const;
    static bool isDue(Task& task);
    void resume(Task& task);
    static void end(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* executing_ = nullptr;
};

}  // namespace brenvale
