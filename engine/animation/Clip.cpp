/*
 * Builds a clip through chained calls. The track methods widen their keys to Vec3 and give add() a
 * channel made of the target, a property, a rest value and a function that writes a value back.
 * Single numbers and booleans that are not angles or scale factors travel in x alone. Cues are
 * only recorded here; Animator runs them.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteRenderer.h"

namespace brenvale {
namespace {

using Property = Channel::Property;

// Keeps the length above zero, because Animator and normalizedTime() divide by it.
constexpr float kShortestClip = 1e-3F;

template <class Value, class Widen>
Clip::Keys<Vec3> widened(const Clip::Keys<Value>& keys, Widen widen) {
    Clip::Keys<Vec3> wide;
    wide.reserve(keys.size());
    for (const Keyframe<Value>& key : keys) wide.push_back({key.time, widen(key.value)});
    return wide;
}

Vec3 asX(float value) {
    return {value, 0, 0};
}

}  // namespace

Clip::Clip(std::string name, float length)
    : name_(std::move(name)), length_(std::max(kShortestClip, length)) {}

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::move(Node& node, const Keys<Vec3>& offsets, Ease ease) {
    // The base is copied once, when the track is added, so repeated writes offset the same
    // position and do not pile up.
    const auto write = [&node, base = node.localPosition()](Vec3 offset) {
        node.setLocalPosition(base + offset);
    };
    return add({node, Property::Position, Vec3::zero(), write}, offsets, ease);
}

Clip& Clip::turn(Node& node, const Keys<float>& degrees, Ease ease) {
    return turnEuler(node, widened(degrees, [](float angle) { return Vec3{0, 0, angle}; }), ease);
}

Clip& Clip::turnEuler(Node& node, const Keys<Vec3>& euler, Ease ease) {
    const auto write = [&node, base = node.localRotation()](Vec3 angles) {
        node.setLocalRotation(base * Quat::fromEuler(angles));
    };
    return add({node, Property::Rotation, Vec3::zero(), write}, euler, ease);
}

Clip& Clip::scale(Node& node, const Keys<float>& factors, Ease ease) {
    return scaleAxes(node, widened(factors, [](float factor) { return Vec3::one() * factor; }), ease);
}

Clip& Clip::squash(Node& node, const Keys<Vec2>& factors, Ease ease) {
    return scaleAxes(node, widened(factors, [](Vec2 factor) { return Vec3(factor, 1); }), ease);
}

Clip& Clip::scaleAxes(Node& node, const Keys<Vec3>& factors, Ease ease) {
    const auto write = [&node, base = node.localScale()](Vec3 by) {
        // The qualified name is needed because the member scale() hides the free function.
        node.setLocalScale(brenvale::scale(base, by));
    };
    // Rest is one rather than zero, since these are factors: one leaves the base scale as it was.
    return add({node, Property::Scale, Vec3::one(), write}, factors, ease);
}

Clip& Clip::show(Node& node, const Keys<bool>& shown) {
    const auto level = [](bool on) { return asX(on ? 1 : 0); };
    // A cross-fade gives values between 0 and 1, so the node switches where the blend passes one
    // half.
    const auto write = [&node](Vec3 value) { node.setActive(value.x >= 0.5F); };
    return add({node, Property::Shown, level(node.isActive()), write}, widened(shown, level), Ease::Step);
}

Clip& Clip::fade(SpriteRenderer& sprite, const Keys<float>& alphas, Ease ease) {
    // Reads the colour afresh at each write, so that changes made elsewhere to red, green and blue
    // survive.
    const auto write = [&sprite](Vec3 alpha) { sprite.setColor(sprite.color().withAlpha(alpha.x)); };
    return add({sprite, Property::Alpha, asX(sprite.color().a), write}, widened(alphas, asX), ease);
}

Clip& Clip::drive(Object& target, float rest, std::function<void(float)> write, const Keys<float>& values,
                  Ease ease) {
    const auto writeX = [write = std::move(write)](Vec3 value) { write(value.x); };
    // Animator tells channels apart by target and property, so within one animator a second
    // drive() on the same target uses the write function and rest value of the first.
    return add({target, Property::Custom, asX(rest), writeX}, widened(values, asX), ease);
}

Clip& Clip::event(float time, Action action) {
    cues_.push_back({time, std::move(action)});
    return *this;
}

Clip& Clip::add(Channel channel, const Keys<Vec3>& keys, Ease ease) {
    tracks_.emplace_back(std::move(channel), keys, ease);
    return *this;
}

}  // namespace brenvale
