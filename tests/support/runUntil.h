#pragma once

#include <functional>

namespace brenvale {

/// Runs frames until `condition` holds, giving other threads time between them. False if it does not within
/// three minutes of the machine's clock, which is there only to end a hang. With `frameSeconds` at 0 the
/// world's clock stands still meanwhile.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition, double frameSeconds = 1.0 / 60);

}  // namespace brenvale
