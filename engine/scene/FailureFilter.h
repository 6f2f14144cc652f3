#pragma once

#include <exception>
#include <functional>

namespace brenvale {

/// For as long as it lives, sees every failure that a guarded callback is about to log, and may take it over.
/// Filters nest; the newest one wins.
class FailureFilter {
public:
    /// Returns true for a failure that it has dealt with, which is then not logged. It must not throw.
    using Take = std::function<bool(const std::exception&)>;

    explicit FailureFilter(Take take);
    ~FailureFilter();
    FailureFilter(const FailureFilter&) = delete;
    FailureFilter& operator=(const FailureFilter&) = delete;

    /// Offers a failure to the newest filter, if there is one.
    static bool takes(const std::exception& failure);

private:
    Take previous_;
};

}  // namespace brenvale
