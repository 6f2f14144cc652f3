#pragma once

#include <deque>
#include <utility>

#include "engine/scene/Time.h"

namespace brenvale {

/// Seconds between something happening and a person starting to answer it.
inline constexpr float kReactionTime = 0.2F;

/// What a person knows of something that moves: how it was kReactionTime ago.
template <class View>
class Sight {
public:
    /// Call it every frame with the present; it gives the past.
    const View& see(View present) {
        seen_.emplace_back(Time::realNow(), std::move(present));
        while (seen_.size() > 1 && seen_[1].first <= Time::realNow() - kReactionTime + 1e-4)
            seen_.pop_front();
        return seen_.front().second;
    }

private:
    std::deque<std::pair<double, View>> seen_;
};

}  // namespace brenvale
