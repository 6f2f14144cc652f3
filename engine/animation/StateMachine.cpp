/*
 * Chooses the leading clip by testing transitions against a set of flags. Booleans and triggers
 * share setFlags_, where being present means true; a trigger differs only in that its transition
 * erases it when taken. Each animate() first settles which state leads, then lets Animator advance
 * and pose it.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"

namespace brenvale {

StateMachine::Transition& StateMachine::Transition::when(std::string flag, bool value) {
    flags_.emplace_back(std::move(flag), value);
    return *this;
}

StateMachine::Transition& StateMachine::Transition::on(std::string trigger) {
    // Copied, because the next line moves the string into flags_. Only one trigger is kept: after
    // a second on(), the first remains a condition but is no longer used up.
    trigger_ = trigger;
    return when(std::move(trigger));
}

StateMachine::Transition& StateMachine::Transition::atEnd() {
    atEnd_ = true;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::fade(float seconds) {
    fadeSeconds_ = seconds;
    return *this;
}

StateMachine& StateMachine::state(Clip clip) {
    Playback& added = addClip(std::move(clip));
    if (first_ == nullptr) first_ = &added;
    return *this;
}

StateMachine::Transition& StateMachine::transition(std::string_view from, std::string_view to) {
    Transition made;
    // Null stands for any state, and isOpen() tests for it.
    made.from_ = from == kAnyState ? nullptr : &playback(from);
    made.to_ = &playback(to);
    // The deque keeps the returned reference valid while more transitions are declared.
    return transitions_.emplace_back(std::move(made));
}

bool StateMachine::getBool(std::string_view name) const {
    checkDeclared(name);
    return isSet(name);
}

void StateMachine::setBool(std::string_view name, bool value) {
    checkDeclared(name);
    const auto found = setFlags_.find(name);
    if (value && found == setFlags_.end()) setFlags_.emplace(name);
    if (!value && found != setFlags_.end()) setFlags_.erase(found);
}

std::string_view StateMachine::currentState() const {
    // Before the first animate() and after a reset nothing leads, so the state that will lead next
    // is reported.
    const Playback* current = leading() != nullptr ? leading() : first_;
    return current != nullptr ? std::string_view(current->clip.name()) : std::string_view();
}

void StateMachine::onDisable() {
    stopAll();
    setFlags_.clear();
}

void StateMachine::animate(float seconds) {
    if (first_ == nullptr) return;
    // Something must lead before the transitions are tested, because isOpen() reads the leader's
    // time.
    if (leading() == nullptr) lead(*first_, 0);
    const auto open =
        std::ranges::find_if(transitions_, [this](const Transition& each) { return isOpen(each); });
    if (open != transitions_.end()) {
        setFlags_.erase(open->trigger_);
        lead(*open->to_, open->fadeSeconds_);
    }
    advance(seconds);
    applyPose();
}

bool StateMachine::isOpen(const Transition& transition) const {
    // From any state, a transition into the current state needs a trigger. Without one it would be
    // taken again on every frame for as long as its flags held.
    const bool leavesThisState = transition.from_ != nullptr
                                     ? transition.from_ == leading()
                                     : transition.to_ != leading() || !transition.trigger_.empty();
    // A loop's time is not wrapped, so this works for loops too: 0.6 s into a loop of 0.5 s is
    // 1.2, which is past the first round.
    if (!leavesThisState || (transition.atEnd_ && leading()->normalizedTime() < 1)) return false;
    return std::ranges::all_of(transition.flags_,
                               [this](const auto& flag) { return isSet(flag.first) == flag.second; });
}

void StateMachine::checkDeclared(std::string_view name) const {
    const bool declared = std::ranges::any_of(transitions_, [name](const Transition& transition) {
        return std::ranges::any_of(transition.flags_,
                                   [name](const auto& flag) { return flag.first == name; });
    });
    if (declared || warnedAbout_.contains(name)) return;
    warnedAbout_.emplace(name);
    Log::warning("The animator on " + node().path() + " has no parameter '" + std::string(name) +
                 "': no transition reads it");
}

}  // namespace brenvale
