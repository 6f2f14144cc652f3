/*
 * Derives numbers, points and rotations from one 64-bit counter. Each draw advances it, so the
 * same seed and the same calls in the same order repeat the same results.
 */
#include "engine/math/Random.h"

#include <algorithm>

namespace brenvale {

std::uint32_t RandomStream::nextBits() {
    // A counter put through a 64-bit mixer: every seed is a good one, and neighbours are unrelated.
    state_ += 0x9E3779B97F4A7C15ull;
    // Only the copy is mixed; the state itself just counts on.
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(bits >> 32);
}

float RandomStream::value() {
    constexpr float kLargest24Bit = 0xFFFFFF;
    // A float holds 24 bits exactly, so both 0 and 1 can occur.
    return static_cast<float>(nextBits() >> 8) / kLargest24Bit;
}

float RandomStream::range(float from, float to) {
    const float t = value();
    // Rounding could carry the blend slightly past a bound. The bounds may come in either order.
    return clamp(from * (1.f - t) + to * t, std::min(from, to), std::max(from, to));
}

int RandomStream::range(int from, int to) {
    // The difference of two ints may not fit an int.
    const std::int64_t span = std::int64_t{to} - from;
    const auto count = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Scales 32 random bits to 0..count - 1, so `to` is excluded: 5 to 8 gives 5, 6 or 7, and 8 to
    // 5 gives 8, 7 or 6. Equal bounds return `from`.
    const auto steps = static_cast<std::int64_t>((nextBits() * count) >> 32);
    return static_cast<int>(span < 0 ? from - steps : from + steps);
}

Vec2 RandomStream::insideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd at the
    // centre.
    const float radius = std::sqrt(value());
    return rotated({radius, 0.f}, range(0.f, 360.f));
}

Vec3 RandomStream::insideUnitSphere() {
    const float radius = std::cbrt(value());
    return onUnitSphere() * radius;
}

Vec3 RandomStream::onUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even z spreads the points evenly.
    const float z = range(-1.f, 1.f);
    return {rotated({std::sqrt(1.f - z * z), 0.f}, range(0.f, 360.f)), z};
}

Quat RandomStream::rotation() {
    const Quat aim = Quat::fromTo(Vec3::forward(), onUnitSphere());
    // The roll about z applies first, then the aim turns z to its random direction.
    return aim * Quat::angleAxis(range(0.f, 360.f), Vec3::forward());
}

RandomStream& Random::stream() {
    static RandomStream shared;
    return shared;
}

}  // namespace brenvale
