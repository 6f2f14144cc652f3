/*
 * Splits Vec3 keyframes into three curves, one for each axis, and evaluates them together. The
 * ease affects only the tangents given to the keys, so it is settled once, when the track is
 * built.
 */
#include "engine/animation/Track.h"

#include <utility>
#include <vector>

namespace brenvale {
namespace {

float slopeBetween(const CurveKey& from, const CurveKey& to) {
    // Keys that share a time give 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean flattens at every peak, which keeps the curve between its keys.
float smoothSlope(float before, float after) {
    // Slopes of 1 and 3 give 1.5, while slopes of opposite sign, or a zero on either side, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Curve curveThrough(std::span<const Keyframe<Vec3>> frames, float Vec3::* axis, Ease ease) {
    std::vector<CurveKey> keys;
    keys.reserve(frames.size());
    for (const Keyframe<Vec3>& frame : frames) keys.push_back({frame.time, frame.value.*axis});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float before = i > 0 ? slopeBetween(keys[i - 1], keys[i]) : 0;
        float after = i + 1 < keys.size() ? slopeBetween(keys[i], keys[i + 1]) : 0;
        // The first and last keys have a slope of 0 on their outer side, so a smooth curve starts
        // and ends flat.
        if (ease == Ease::Smooth) before = after = smoothSlope(before, after);
        if (ease == Ease::Step) before = after = kInfinity;
        keys[i].inTangent = before;
        keys[i].outTangent = after;
    }
    return Curve(std::move(keys));
}

}  // namespace

Track::Track(Channel channel, std::span<const Keyframe<Vec3>> keys, Ease ease)
    : channel_(std::move(channel)),
      axes_{curveThrough(keys, &Vec3::x, ease), curveThrough(keys, &Vec3::y, ease),
            curveThrough(keys, &Vec3::z, ease)} {}

Vec3 Track::evaluate(float time) const {
    return {axes_[0].evaluate(time), axes_[1].evaluate(time), axes_[2].evaluate(time)};
}

}  // namespace brenvale
