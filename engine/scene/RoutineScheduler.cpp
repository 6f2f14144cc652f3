/*
 * Drives coroutines, each held in a Task, from start to end. While resume runs a task, that task
 * is the executing one, so a wait reached inside it, even in a nested routine, records its resume
 * point and due time there. The two resume walks later pick out the tasks whose wait is over. An
 * ended task keeps its slot until the frame walk has finished, so indices stay valid while
 * routines start and stop others.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace brenvale {
namespace {

constexpr double kRounding = 1e-5;  // So that 0.1F seconds is six frames, not seven.

// Shared by all worlds, so that a handle kept from an earlier one names nothing.
std::uint64_t lastRoutineId = 0;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    world().routines().suspend(routine, *this);
}
bool RoutineHandle::isRunning() const {
    return world().routines().isRunning(*this);
}
void RoutineHandle::stop() const {
    world().routines().stop(*this);
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (routine.await_ready()) return {};
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.resumePoint = routine.frame_;
    task.routine = std::move(routine);
    task.owner = &owner;
    task.id = ++lastRoutineId;
    // Runs to the first wait at once; a routine that ends before reaching one leaves a handle that
    // names nothing.
    resume(task);
    return {task.id};
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return find(handle) != nullptr;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (Task* task = find(handle)) end(*task);
}

// The walks go by index, because resuming or ending a routine may start others.
void RoutineScheduler::stopAllOf(const Component& owner) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
        if (!tasks_[i]->ended && tasks_[i]->owner == &owner) end(*tasks_[i]);
    }
}

void RoutineScheduler::resumeAfterFrame() {
    // The count is taken first, so a routine started during the walk waits for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
        Task& task = *tasks_[i];
        if (!task.ended && isDue(task) && !task.ended) resume(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void RoutineScheduler::resumeAfterPhysicsStep() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
        Task& task = *tasks_[i];
        if (!task.ended && task.wait.kind == Wait::Kind::PhysicsStep) resume(task);
    }
}

void RoutineScheduler::suspend(std::coroutine_handle<> resumePoint, const Wait& wait) {
    // Null unless resume is running a task, so a wait may only suspend inside a started routine.
    Task& task = *executing_;
    task.resumePoint = resumePoint;
    task.wait = wait;
    task.frameSuspended = Time::frame();
    task.dueTime = (wait.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now()) + wait.seconds;
}

RoutineScheduler::Task* RoutineScheduler::find(RoutineHandle handle) const {
    // Ids rise in list order, since start appends and erasing keeps the order. They begin at 1, so
    // an empty handle's 0 matches none.
    const auto found =
        std::ranges::lower_bound(tasks_, handle.id, {}, [](const auto& task) { return task->id; });
    return found != tasks_.end() && (*found)->id == handle.id && !(*found)->ended ? found->get() : nullptr;
}

bool RoutineScheduler::isDue(Task& task) {
    if (task.frameSuspended == Time::frame()) return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::ScaledTime: return Time::now() + kRounding >= task.dueTime;
        case Wait::Kind::RealTime: return Time::realNow() + kRounding >= task.dueTime;
        case Wait::Kind::PhysicsStep: return false;
        case Wait::Kind::Condition: break;
    }
    try {
        return task.wait.holds(task.wait.condition);
    } catch (const std::exception& failure) {
        reportFailure(task.owner, failure);
        end(task);
        return false;
    }
}

void RoutineScheduler::resume(Task& task) {
    Task* outer = std::exchange(executing_, &task);
    task.executing = true;
    // This may be a routine awaited inside task.routine; when it finishes, its final suspend
    // carries on with its caller within this same call.
    task.resumePoint.resume();
    task.executing = false;
    executing_ = outer;

    guarded(task.owner, [&] { task.routine.await_resume(); });
    // A task stopped while executing still has its frame, so end is called again to destroy it
    // now.
    if (task.ended || task.routine.await_ready()) end(task);
}

void RoutineScheduler::end(Task& task) {
    task.ended = true;
    // A routine that stops itself runs on to its next wait, and is destroyed there.
    if (!task.executing) task.routine = Routine();
}

}  // namespace brenvale
