/*
 * Provides a floating-point colour for arithmetic and blending, and a byte colour for storage.
 * Sums and products may leave 0..1 and stay that way until `Color32::from` clamps them. Only
 * `lerp` limits its parameter.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace brenvale {

/// Channels in 0..1 as they are shown, not premultiplied. White by default, which tints nothing.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha) {}

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.f) {
        // 0xFF8000 gives 255 / 255 = 1, 128 / 255 = about 0.502, and 0. Bits above the lowest 24
        // are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static constexpr Color white() { return {1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f}; }

    // Fades without changing the hue, whereas a blend towards `clear()` also darkens, as its
    // channels are black.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Arithmetic works on all four channels and does not clamp.
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel, alpha included, so white leaves the other colour as it was.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
constexpr Color operator*(float k, Color c) {
    return c * k;
}
constexpr Color operator/(Color c, float k) {
    return {c.r / k, c.g / k, c.b / k, c.a / k};
}

/// Approximate, like the equality of vectors.
constexpr bool operator==(Color x, Color y) {
    // The product squares each channel's gap, which allows a comparison with the squared tolerance
    // and saves a root. A NaN in any channel makes the colours unequal.
    const Color gap = (x - y) * (x - y);
    return gap.r + gap.g + gap.b + gap.a < kTinyLength * kTinyLength;
}

// Goes past the ends: from 0.2 to 0.6, a `t` of 1.5 gives 0.8.
constexpr Color lerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// One byte a channel, laid out as in a texture.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps and rounds.
    static constexpr Color32 from(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
    // Converting back with `from` returns the same bytes, because it rounds to the nearest.
    constexpr Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    // Exact, unlike the comparison of `Color`.
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t toByte(float channel) {
        // The test comes first so that NaN, which fails it, becomes 0 instead of reaching the
        // cast. Adding 0.5 rounds: 0.5 becomes 128, and 1 becomes 255.5, which is cut to 255.
        return channel > 0.f ? static_cast<std::uint8_t>(clamp01(channel) * 255.f + 0.5f) : std::uint8_t{0};
    }
};

}  // namespace brenvale
