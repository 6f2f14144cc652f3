#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace brenvale {

struct CurveKey {
    /// The weight at which a segment is a plain Hermite cubic.
    static constexpr float kPlainWeight = 1.f / 3.f;

    float time = 0.f;
    float value = 0.f;
    /// Slopes in value per unit of time. An infinite one holds the earlier value until the next key.
    float inTangent = 0.f;
    float outTangent = 0.f;
    /// How far each Bézier handle reaches, as a share of its segment's duration.
    float inWeight = kPlainWeight;
    float outWeight = kPlainWeight;

    constexpr bool operator==(const CurveKey&) const = default;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A function of time through keys. Copies share the keys, so passing one by value allocates nothing.
class Curve {
public:
    /// No keys: 0 everywhere.
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);
    explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

    static Curve constant(float value);
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;

    /// In order of time.
    std::span<const CurveKey> keys() const {
        return keys_ ? std::span<const CurveKey>(*keys_) : std::span<const CurveKey>();
    }
    bool empty() const { return keys().empty(); }
    float endTime() const { return empty() ? 0.f : keys().back().time; }

    CurveWrap preWrap() const { return preWrap_; }
    CurveWrap postWrap() const { return postWrap_; }
    Curve withWrap(CurveWrap wrap) const { return withWrap(wrap, wrap); }
    Curve withWrap(CurveWrap before, CurveWrap after) const;

    bool operator==(const Curve& other) const;

private:
    float wrapTime(float time) const;

    std::shared_ptr<const std::vector<CurveKey>> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace brenvale
