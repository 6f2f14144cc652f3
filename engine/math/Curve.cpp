/*
 * Evaluates a function of time given by keys with tangents and weights. Construction sorts the
 * keys once and freezes them in a shared vector, and evaluation relies on that order. It wraps the
 * time, settles the ends, searches for the surrounding pair of keys and follows a cubic Bézier
 * between them.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace brenvale {
namespace {

float bezier(float start, float startHandle, float endHandle, float end, float t) {
    const float u = 1.f - t;
    return u * u * u * start + 3.f * u * t * (u * startHandle + t * endHandle) + t * t * t * end;
}

/// The Bézier parameter at which a segment has used `share` of its duration.
float parameterAt(float share, float outWeight, float inWeight) {
    constexpr int kHalvings = 24;
    // With both weights at a third, the handles lie at 1/3 and 2/3 of the duration and time runs
    // evenly with the parameter, so no search is needed.
    if (outWeight == CurveKey::kPlainWeight && inWeight == CurveKey::kPlainWeight) return share;
    float low = 0.f;
    float high = 1.f;
    // Bisection works because time never runs backwards along the segment while the weights are in
    // 0..1. After 24 halvings the interval is about 6e-8 wide, close to a float's own precision.
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2.f;
        (bezier(0.f, outWeight, 1.f - inWeight, 1.f, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2.f;
}

float evaluateSegment(const CurveKey& from, const CurveKey& to, float time) {
    // Returns the key's value exactly, and keeps infinite tangents out of the cubic, where they
    // would give infinity or NaN.
    if (time == from.time || std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    // Not zero, since `evaluate` picks a second key strictly later than `time` and a first key no
    // later than it.
    const float duration = to.time - from.time;
    const float t = parameterAt((time - from.time) / duration, from.outWeight, to.inWeight);
    // Relative to the first value, so that a flat segment is exactly flat.
    const float rise = to.value - from.value;
    // A handle's height is slope times reach: a tangent of 2 with weight 1/3 over a duration of 3
    // lies 2 above the first value.
    return from.value + bezier(0.f, from.outTangent * from.outWeight * duration,
                               rise - to.inTangent * to.inWeight * duration, rise, t);
}

/// Keys at the same time keep their order, which is how a curve jumps.
void sortByTime(std::vector<CurveKey>& keys) {
    // An insertion sort: the keys before `key` are already in order, and the rotation moves it
    // behind those that are not later. Times 0, 2, 1 become 0, 1, 2.
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        std::rotate(std::ranges::upper_bound(keys.begin(), key, key->time, {}, &CurveKey::time), key,
                    key + 1);
    }
}

}  // namespace

Curve::Curve(std::initializer_list<CurveKey> keys, CurveWrap wrap)
    : Curve(std::vector<CurveKey>(keys), wrap) {}

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : preWrap_(wrap), postWrap_(wrap) {
    // Must happen before the keys are shared, as they are const from then on.
    sortByTime(keys);
    keys_ = std::make_shared<const std::vector<CurveKey>>(std::move(keys));
}

Curve Curve::constant(float value) {
    return {CurveKey{0.f, value}};
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    // Avoids dividing by zero; the end value is then unused.
    if (startTime == endTime) return constant(startValue);
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {CurveKey{startTime, startValue, slope, slope}, CurveKey{endTime, endValue, slope, slope}};
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    // Zero tangents make both ends flat. From 0 to 1, a quarter of the time gives 0.15625.
    return {CurveKey{startTime, startValue}, CurveKey{endTime, endValue}};
}

float Curve::evaluate(float time) const {
    const auto all = keys();
    // Has to precede `wrapTime`, which reads the first and last key unchecked.
    if (all.empty()) return 0.f;
    time = wrapTime(time);
    // Written as a negation so that NaN also returns here.
    if (!(time > all.front().time)) return all.front().value;
    if (time >= all.back().time) return all.back().value;
    // Time now lies strictly between the first and last key, so `next` has a key before it. Among
    // keys at the same time, the last one starts the segment.
    const auto next = std::ranges::upper_bound(all, time, {}, &CurveKey::time);
    return evaluateSegment(*(next - 1), *next, time);
}

Curve Curve::withWrap(CurveWrap before, CurveWrap after) const {
    Curve copy = *this;
    copy.preWrap_ = before;
    copy.postWrap_ = after;
    return copy;
}

// Keys are compared by value, so curves built separately can be equal.
bool Curve::operator==(const Curve& other) const {
    return preWrap_ == other.preWrap_ && postWrap_ == other.postWrap_ &&
           std::ranges::equal(keys(), other.keys());
}

float Curve::wrapTime(float time) const {
    const float start = keys_->front().time;
    const float end = keys_->back().time;
    // The end itself is not wrapped, so a looping curve still reaches its last value there.
    if (time >= start && time <= end) return time;
    switch (time < start ? preWrap_ : postWrap_) {
        // With keys from 1 to 3, a time of 3.5 loops to 1.5; ping-pong turns it back to 2.5.
        case CurveWrap::Loop: return start + repeat(time - start, end - start);
        case CurveWrap::PingPong: return start + pingPong(time - start, end - start);
        case CurveWrap::Clamp: break;
    }
    return time;
}

}  // namespace brenvale
