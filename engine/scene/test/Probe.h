#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"

namespace brenvale {

/// Writes each hook it gets into a shared trace, as "name.hook ", and then runs `react`.
class Probe : public Component {
public:
    Probe(std::string* trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    std::function<void(std::string_view hook)> react;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }

private:
    void note(const std::string& hook) {
        *trace_ += name_ + '.' + hook + ' ';
        if (react) react(hook);
    }

    std::string* trace_;
    std::string name_;
};

/// Comes first among a fixture's bases, so that the trace outlives the world.
struct Traced {
    std::string trace;

    std::string takeTrace() { return std::exchange(trace, {}); }
};

}  // namespace brenvale
