#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace brenvale {

template <class Value>
struct Keyframe {
    float time = 0;  // Seconds from the clip's start.
    Value value{};
};

/// How a track gets from one key to the next. Smooth never overshoots a key.
enum class Ease : std::uint8_t { Smooth, Linear, Step };

/// One animated property of one object. Clips that name the same channel blend on it.
struct Channel {
    enum class Property : std::uint8_t { Position, Rotation, Scale, Shown, Alpha, Custom };

    Ref<Object> target;
    Property property = Property::Custom;
    /// What the channel holds while no playing clip has a track for it.
    Vec3 rest;
    std::function<void(Vec3)> write;
};

/// The values that a clip gives one channel over time.
class Track {
public:
    Track(Channel channel, std::span<const Keyframe<Vec3>> keys, Ease ease);

    const Channel& channel() const { return channel_; }
    Vec3 evaluate(float time) const;

private:
    Channel channel_;
    std::array<Curve, 3> axes_;
};

}  // namespace brenvale
