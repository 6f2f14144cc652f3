#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace brenvale {

/// Thrown when an empty or dead Ref is used. The engine catches it at the edge of the callback.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("used an empty or destroyed reference") {}
};

/// Base of everything that a Ref can point to: nodes and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Grows with every object made. Order things by this, never by address, to keep runs repeatable.
    std::uint64_t serial() const { return serial_; }

protected:
    Object();

    /// Kills every Ref to this object, ahead of its destructor.
    void expire() { ++*generation_; }

private:
    template <class T>
    friend class Ref;

    std::uint32_t* generation_;  // A counter that outlives the object.
    std::uint64_t serial_;
};

[[noreturn]] void throwDeadReference();

/// A checked handle to a node or a component. It tests false once its target is destroyed, and using
/// it then throws DeadReference. Anything kept beyond the current call is kept as a Ref.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target) {
        if (target == nullptr) return;
        generation_ = static_cast<const Object*>(target)->generation_;
        expected_ = *generation_;
    }

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null when there is none any more.
    T* get() const { return generation_ != nullptr && *generation_ == expected_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* target = get();
        if (target == nullptr) throwDeadReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a U, or empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// All empty and dead references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace brenvale
