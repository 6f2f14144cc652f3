#pragma once

#include <cstdint>

#include "engine/math/Quat.h"

namespace brenvale {

/// A seeded sequence that is the same on every platform. Not for secrets.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t start = 0) : state_(start) {}

    void seed(std::uint64_t start) { state_ = start; }
    std::uint32_t nextBits();

    /// In 0..1, both included.
    float value();
    /// Both ends included, in either order.
    float range(float from, float to);
    /// `from` is included and `to` is not, in either order; `from` when they are equal.
    int range(int from, int to);

    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    std::uint64_t state_;
};

/// The stream that decides a match. What is only seen (particles) keeps a `RandomStream` of its own.
namespace Random {

RandomStream& stream();

inline void seed(std::uint64_t start) {
    stream().seed(start);
}
inline float value() {
    return stream().value();
}
inline float range(float from, float to) {
    return stream().range(from, to);
}
inline int range(int from, int to) {
    return stream().range(from, to);
}
inline Vec2 insideUnitCircle() {
    return stream().insideUnitCircle();
}
inline Vec3 insideUnitSphere() {
    return stream().insideUnitSphere();
}
inline Vec3 onUnitSphere() {
    return stream().onUnitSphere();
}
inline Quat rotation() {
    return stream().rotation();
}

}  // namespace Random
}  // namespace brenvale
