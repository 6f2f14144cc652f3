#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"

namespace brenvale {

/// Picks the clip to play from named booleans and triggers. Each state is a clip and bears its name; the
/// first is where the machine starts. Hiding the node resets the state and every parameter. A parameter is
/// declared by the transitions that read it; setting or reading one that none reads logs a warning, once a
/// name, since it is almost always a misspelt name that would otherwise do nothing.
///
///     machine.state(idle).state(jump);
///     machine.transition("Idle", "Jump").on("Salta");
///     machine.transition("Jump", "Idle").atEnd().fade(0.2F);
class StateMachine : public Animator {
public:
    /// As the source of a transition: every state but its destination, or with a trigger that one too.
    static constexpr std::string_view kAnyState = "*";

    /// Taken when all of its conditions hold. The first declared wins, and one is taken a frame.
    class Transition {
    public:
        Transition& when(std::string flag, bool value = true);
        /// Uses the trigger up.
        Transition& on(std::string trigger);
        /// Waits until the state's clip has played through once.
        Transition& atEnd();
        Transition& fade(float seconds);

    private:
        friend class StateMachine;

        const Playback* from_ = nullptr;
        Playback* to_ = nullptr;
        std::vector<std::pair<std::string, bool>> flags_;
        std::string trigger_;
        bool atEnd_ = false;
        float fadeSeconds_ = 0.1F;
    };

    StateMachine& state(Clip clip);
    /// Both states must have been added.
    Transition& transition(std::string_view from, std::string_view to);

    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    /// A trigger stays set until a transition uses it.
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }

    /// Empty for a machine without states.
    std::string_view currentState() const;

    void onDisable() override;

private:
    void animate(float seconds) override;
    bool isOpen(const Transition& transition) const;
    bool isSet(std::string_view name) const { return setFlags_.contains(name); }
    /// Warns, once a name, about a parameter that no transition reads.
    void checkDeclared(std::string_view name) const;

    Playback* first_ = nullptr;
    std::deque<Transition> transitions_;
    std::set<std::string, std::less<>> setFlags_;
    mutable std::set<std::string, std::less<>> warnedAbout_;
};

}  // namespace brenvale
