#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Guard.h"

namespace brenvale {

/// One callback of a tween. It may be replaced or cleared while it runs, and running it allocates nothing.
template <class... Args>
class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    TweenCallback(Function function) {
        Target target = std::move(function);
        if (target) target_ = std::make_shared<const Target>(std::move(target));
    }

    /// A method of `owner` with optional leading arguments, or a lambda; skipped once the owner is gone.
    template <class Owner, class Function, class... Fixed>
    TweenCallback(Owner&& owner, Function function, Fixed... fixed)
        : TweenCallback([ref = Ref(owner), function = std::move(function),
                         ... fixed = std::move(fixed)](Args... args) mutable {
              if (!ref) return;
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  std::invoke(function, *ref, fixed..., args...);
              } else {
                  function(fixed..., args...);
              }
          }) {}

    explicit operator bool() const { return target_ != nullptr; }

    /// Does nothing when empty. An exception becomes an error line that names `culprit`.
    void invoke(const Object* culprit, Args... args) const {
        if (const std::shared_ptr<const Target> running = target_)
            guarded(culprit, [&] { (*running)(args...); });
    }

private:
    using Target = std::function<void(Args...)>;

    std::shared_ptr<const Target> target_;
};

}  // namespace brenvale
