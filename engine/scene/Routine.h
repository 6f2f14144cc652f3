#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace brenvale {

/// What a suspended routine is waiting for. Every wait lasts at least until the next frame.
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, Condition, PhysicsStep };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*holds)(const void* condition) = nullptr;
    const void* condition = nullptr;

    static bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    static void await_resume() {}
};

inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}
/// Resumes right after the next physics step's contacts.
inline Wait nextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
inline Wait seconds(float scaled) {
    return {Wait::Kind::ScaledTime, scaled};
}
inline Wait realSeconds(float real) {
    return {Wait::Kind::RealTime, real};
}

template <class Predicate>
struct WaitUntil {
    Predicate predicate;

    bool await_ready() const { return holds(this); }
    void await_suspend(std::coroutine_handle<> routine) const {
        Wait{Wait::Kind::Condition, 0, &holds, this}.await_suspend(routine);
    }
    static void await_resume() {}

    static bool holds(const void* self) {
        return static_cast<bool>(static_cast<const WaitUntil*>(self)->predicate());
    }
};

/// Goes straight on when `predicate` holds; otherwise asks it again once a frame.
template <class Predicate>
WaitUntil<Predicate> until(Predicate predicate) {
    static_assert(std::is_trivially_copyable_v<Predicate>,
                  "g++ 12 destroys an owning lambda inside co_await twice: capture locals by reference");
    return {predicate};
}

/// A timed sequence, written as a coroutine. Calling one only makes it; it runs when a component starts
/// it or another routine awaits it. When it is stopped its locals are destroyed, so a ScopeExit is the
/// way to clear a busy flag.
///
/// Take parameters by value, never write a coroutine lambda that captures, and name an owning lambda or
/// aggregate before passing it inside a co_await expression (g++ 12 would destroy it twice).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller;  // The routine that awaits this one, if any.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static auto final_suspend() noexcept { return ReturnToCaller{}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Awaiting a routine runs it as a part of the caller: stopping the caller stops both.
    bool await_ready() const { return !frame_ || frame_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class RoutineScheduler;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame finished) noexcept {
            const std::coroutine_handle<> caller = finished.promise().caller;
            return caller ? caller : std::noop_coroutine();
        }
    };

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine. A handle that is empty, or whose routine has ended, is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool isRunning() const;
    void stop() const;

    /// Awaiting a handle waits until its routine has ended or been stopped.
    auto operator co_await() const {
        return until([handle = *this] { return !handle.isRunning(); });
    }
};

/// Runs a function when its scope ends, however that happens. The function must not throw.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : function_(std::move(function)) {}
    ~ScopeExit() { function_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function function_;
};

}  // namespace brenvale
