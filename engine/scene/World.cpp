/*
 * Keeps the one live world and drives its frames. The clock says how many physics steps are due;
 * frame steps, routines, first frames, animation and late steps follow, and only then are doomed
 * objects removed and scene requests carried out. Destruction is put off: objects gather in
 * doomed_ until destroyDoomed has emptied it. Systems are made on demand, owned in the order they
 * were made and found through one slot per type.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/StepRunner.h"

namespace brenvale {
namespace {

World* currentWorld = nullptr;

}  // namespace

World& world() {
    if (currentWorld == nullptr) throw std::logic_error("there is no world");
    return *currentWorld;
}

World::World()
    : routines_(std::make_unique<RoutineScheduler>()),
      steps_(std::make_unique<StepRunner>()),
      scenes_(std::make_unique<Scenes>()) {
    // A throw here leaves currentWorld on the older world, because the destructor does not run for
    // an object whose constructor failed.
    if (exists()) throw std::logic_error("there is a world already");
    currentWorld = this;
}

World::~World() {  // NOLINT(bugprone-exception-escape): every hook on the way is guarded.
    quitting_ = true;
    for (const Ref<Component>& component : findAll<Component>(Search::IncludeInactive)) {
        if (component->created_) component->call(&Component::onQuit);
    }
    // Asks for the roots again after each pass, because a hook may make a new root while the old
    // ones go.
    while (!roots().empty()) {
        for (const Ref<Node>& root : roots()) root->destroy();
        destroyDoomed();
    }
    // The nodes are gone by now, and world() still answers while the systems are destroyed.
    destroySystems();
    currentWorld = nullptr;
}

bool World::exists() {
    return currentWorld != nullptr;
}

void World::advance(double seconds) {
    const int physicsSteps = clock_.beginFrame(seconds);
    runSystems(&System::beginFrame);
    for (int step = 0; step < physicsSteps; ++step) runPhysicsStep();
    steps_->run(Step::Frame);
    routines_->resumeAfterFrame();
    // Catches components made by a frame step or a routine, so that their first frame comes before
    // their late step.
    steps_->runFirstFrames();
    runSystems(&System::animate);
    steps_->run(Step::LateFrame);
    destroyDoomed();
    scenes_->carryOutRequests();
    runSystems(&System::endFrame);
}

void World::runPhysicsStep() {
    // A first frame is not part of a physics step, even when one follows it.
    steps_->runFirstFrames();
    clock_.inPhysicsStep = true;
    runSystems(&System::beginPhysicsStep);
    steps_->run(Step::Physics);
    runSystems(&System::solvePhysicsStep);
    routines_->resumeAfterPhysicsStep();
    clock_.inPhysicsStep = false;
}

Ref<Node> World::findNode(std::string_view name, Search search) const {
    Ref<Node> found;
    for (const Ref<Node>& root : roots()) {
        root->visit(search, [&](const Node& node) {
            // Nothing stops the walk at a match, so the test of `found` is what keeps the first
            // one.
            if (!found && node.name() == name) found = const_cast<Node&>(node);
        });
    }
    return found;
}

std::vector<Ref<Node>> World::roots() const {
    return scenes_->roots();
}

int World::nodeCount() const {
    int count = 0;
    for (const Ref<Node>& root : roots()) root->visit(Search::IncludeInactive, [&](const Node&) { ++count; });
    return count;
}

std::size_t World::nextSlot() {
    // Counts for the whole process, so a type keeps its slot from one world to the next.
    static std::size_t slots = 0;
    return slots++;
}

System& World::addSystem(std::size_t slot, std::unique_ptr<System> system) {
    // Grows the table but never shrinks it: with 6 entries, slot 2 leaves 6 and slot 8 makes 9,
    // the gap being null.
    systemSlots_.resize(std::max(systemSlots_.size(), slot + 1));
    systemSlots_[slot] = system.get();
    return *systems_.emplace_back(std::move(system));
}

void World::runSystems(void (System::*phase)()) {
    // By index, because a system may be made while the others run.
    for (std::size_t i = 0; i < systems_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        guarded(nullptr, [&] { (*systems_[i].*phase)(); });
    }
}

void World::destroyDoomed() {
    while (!doomed_.empty()) {
        // The batch is taken out first, so an object doomed by a hook joins the next batch and
        // does not disturb this walk.
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (const Ref<Node> node = object.as<Node>()) {
                destroyNow(*node);
            } else if (const Ref<Component> component = object.as<Component>()) {
                component->node().remove(*component);
            }
        }
    }
}

void World::destroyNow(Node& node) {
    node.retire();
    node.expireSubtree();
    node.detach();
}

void World::destroySystems() {
    while (!systems_.empty()) {
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        // The slot is cleared before `last` is deleted at the end of the loop body, so findSystem
        // cannot return a dying system.
        std::ranges::replace(systemSlots_, last.get(), static_cast<System*>(nullptr));
    }
}

}  // namespace brenvale
