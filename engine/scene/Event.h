#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/Ref.h"

namespace brenvale {

using Action = std::function<void()>;

/// An Action that calls `method` on `target` with fixed arguments, or does nothing once the target is
/// gone. Use it in place of a lambda that captures `this` whenever the action may outlive its maker.
template <class Target, class Method, class... Fixed>
Action callback(Target&& target, Method method, Fixed... fixed) {
    return [ref = Ref(target), method, ... fixed = std::move(fixed)] {
        if (ref) std::invoke(method, *ref, fixed...);
    };
}

/// Names one listener added with Event::listen.
enum class ListenerId : unsigned {};

/// A list of callbacks. Those bound by an object tree (`bind`) run before those added at run time
/// (`listen`), and are counted apart, since some events fire only when a tree has bound something.
///
/// Both take either a plain function, or a target (a Ref, pointer or reference to a node or component)
/// with a method or function and optional fixed arguments. A listener whose target is gone is skipped.
/// A listener may leave out the event's arguments.
///
///     touch->onTap.bind(door, &Door::open);
///     touch->onTap.bind(lamp, &Node::setActive, true);
///     timer->onEnd.listen(this, [this] { score(); });
template <class... Args>
class Event {
public:
    template <class... Listener>
    Event& bind(Listener&&... listener) {
        insert(boundCount_, make(std::forward<Listener>(listener)...));
        ++boundCount_;
        return *this;
    }

    template <class... Listener>
    ListenerId listen(Listener&&... listener) {
        return insert(boundCount() + listenerCount(), make(std::forward<Listener>(listener)...));
    }

    /// Removes a run-time listener, and tells whether there was one.
    bool unlisten(ListenerId id) {
        if (!entries_) return false;
        Entries rest = *entries_;
        const auto found = std::ranges::find(rest.begin() + boundCount_, rest.end(), id, &Entry::id);
        if (found == rest.end()) return false;
        rest.erase(found);
        entries_ = std::make_shared<const Entries>(std::move(rest));
        return true;
    }

    int boundCount() const { return boundCount_; }
    int listenerCount() const { return entries_ ? static_cast<int>(entries_->size()) - boundCount_ : 0; }
    bool isBound() const { return boundCount_ > 0; }

    /// Calls the listeners that the event has now; they may change the event, or destroy it.
    void invoke(Args... args) const {
        const std::shared_ptr<const Entries> entries = entries_;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (entry.hasTarget && !entry.target) continue;
            guarded(entry.target.get(), [&] { entry.call(args...); });
        }
    }

private:
    struct Entry {
        std::function<void(Args...)> call;
        Ref<const Object> target;
        bool hasTarget = false;
        ListenerId id{};
    };
    using Entries = std::vector<Entry>;

    template <class Function>
    static Entry make(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return {std::move(function)};
        } else {
            return {[function = std::move(function)](Args...) mutable { function(); }};
        }
    }

    template <class Target, class Function, class... Fixed>
    static Entry make(Target&& target, Function function, Fixed... fixed) {
        const Ref ref(target);
        Entry entry = make(withTarget(ref, std::move(function), std::move(fixed)...));
        entry.target = ref;
        entry.hasTarget = true;
        return entry;
    }

    template <class T, class Function, class... Fixed>
    static auto withTarget(Ref<T> target, Function function, Fixed... fixed) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof...(Fixed) == 0, "a lambda captures its own arguments");
            return function;
        } else if constexpr (sizeof...(Fixed) == 0 && std::is_invocable_v<Function, T&, Args...>) {
            return [=](Args... args) { std::invoke(function, *target, args...); };
        } else {
            return [=] { std::invoke(function, *target, fixed...); };
        }
    }

    /// The list is replaced, never edited, so that a walk in progress keeps the one it began with.
    ListenerId insert(int position, Entry entry) {
        Entries next = entries_ ? *entries_ : Entries();
        entry.id = ListenerId{++lastId_};
        next.insert(next.begin() + position, std::move(entry));
        entries_ = std::make_shared<const Entries>(std::move(next));
        return ListenerId{lastId_};
    }

    std::shared_ptr<const Entries> entries_;
    int boundCount_ = 0;
    unsigned lastId_ = 0;
};

}  // namespace brenvale
