/*
 * Turns a component's flags and its node's state into hook calls, each made at most once per
 * change. Every hook goes through call(), and a flag is set before its hook runs, so that a hook
 * may safely call back into the component.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/StepRunner.h"
#include "engine/scene/World.h"

namespace brenvale {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !retired_ && node_->isActiveInScene();
}

void Component::destroy() {
    world().doom(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (retired_ || world().isQuitting()) return {};
    if (!node_->isActiveInScene()) {
        Log::warning(shortTypeName(typeid(*this)) + " cannot start a routine on the inactive \"" +
                     node_->path() + '"');
        return {};
    }
    // Set before the start, because the routine runs at once and may itself call stopAllRoutines,
    // which does nothing without this flag.
    hasStartedRoutines_ = true;
    return world().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (std::exchange(hasStartedRoutines_, false)) world().routines().stopAllOf(*this);
}

void Component::call(Hook hook) {
    guarded(this, [&] { (this->*hook)(); });
}

void Component::createIfDue() {
    // Being disabled doesn't matter here: onCreate depends on the node alone.
    if (created_ || retired_ || !node_->isActiveInScene()) return;
    created_ = true;
    call(&Component::onCreate);
}

/// Brings the hooks in line with the flags. Safe to re-enter: a nested call leaves nothing to do.
void Component::refreshRunning() {
    const bool shouldRun = created_ && isActiveAndEnabled();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    // Asked for again at each enabling until the first frame has happened.
    if (running_ && !hadFirstFrame_) world().steps().awaitFirstFrame(*this);
    call(running_ ? &Component::onEnable : &Component::onDisable);
}

void Component::retire() {
    // Setting retired_ first makes refreshRunning see a component that should not run, so
    // onDisable comes before onDestroy, and a second call does nothing.
    if (std::exchange(retired_, true)) return;
    stopAllRoutines();
    refreshRunning();
    if (created_) call(&Component::onDestroy);
}

}  // namespace brenvale
