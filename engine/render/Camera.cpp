/*
 * Holds a camera's settings and turns them, with its node's pose, into a View, through which
 * points and rays are converted. The view is built afresh on each call, so it follows the node and
 * the size of the screen or target without any update step. Enabled cameras add themselves to the
 * render system's list, whose order decides which one counts as the main camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Screen.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/scene/Node.h"

namespace brenvale {
namespace {

// A tween may pass through values at which there would be no picture.
constexpr float kLeastSize = 1e-4f;
// At 0 degrees the tangent in view() would be 0, and towards 180 it grows without bound.
constexpr float kLeastFieldOfView = 0.01f;
constexpr float kMostFieldOfView = 179;
// A perspective projection breaks down with its near plane at or behind the camera.
constexpr float kLeastPerspectiveNear = 0.01f;

}  // namespace

Ref<Camera> Camera::main() {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : RenderSystem::current().cameras) {
        if (camera->target()) continue;
        // The list is in order of enabling. A tagged camera replaces any before it, while a plain
        // one replaces only a plain one: for tagged, plain, tagged the third wins; for tagged,
        // plain the first stays.
        if (!best || camera->node().hasTag(kMainTag) || !best->node().hasTag(kMainTag)) best = camera;
    }
    return best;
}

Camera& Camera::setOrthographic(float size) {
    orthographic_ = true;
    return setOrthographicSize(size);
}

Camera& Camera::setPerspective(float fieldOfView) {
    orthographic_ = false;
    return setFieldOfView(fieldOfView);
}

Camera& Camera::setOrthographicSize(float size) {
    // Stored as given, so the getter returns what was set; view() applies the lower limit. The
    // field of view is instead clamped when it is set.
    orthographicSize_ = size;
    return *this;
}

Camera& Camera::setFieldOfView(float degrees) {
    fieldOfView_ = clamp(degrees, kLeastFieldOfView, kMostFieldOfView);
    return *this;
}

Camera& Camera::setClipPlanes(float nearClip, float farClip) {
    nearClip_ = nearClip;
    farClip_ = farClip;
    return *this;
}

Camera& Camera::setBackground(Color color) {
    background_ = color;
    return *this;
}

Camera& Camera::setClears(bool clears) {
    clears_ = clears;
    return *this;
}

Camera& Camera::setLayerMask(LayerMask mask) {
    layerMask_ = mask;
    return *this;
}

Camera& Camera::setOrder(int order) {
    order_ = order;
    return *this;
}

Camera& Camera::setTarget(std::shared_ptr<RenderTexture> target) {
    // The camera shares ownership, so the texture lives at least as long as it is the target. An
    // empty pointer returns the camera to the screen.
    target_ = std::move(target);
    return *this;
}

int Camera::pixelWidth() const {
    return target_ ? target_->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return target_ ? target_->height() : Screen::height();
}

float Camera::aspect() const {
    // Divided as floats, since integers would turn 810 / 1080 into 0 rather than 0.75.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    return view().toViewport(point);
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    return view().fromViewport(point);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return viewportToScreen(worldToViewport(point));
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    // Goes through the viewport, so pixels are divided out first and z passes unchanged as the
    // distance from the camera.
    return viewportToWorld(screenToViewport(point));
}

Vec3 Camera::screenToViewport(Vec3 point) const {
    return {point.x / static_cast<float>(pixelWidth()), point.y / static_cast<float>(pixelHeight()), point.z};
}

Vec3 Camera::viewportToScreen(Vec3 point) const {
    return {point.x * static_cast<float>(pixelWidth()), point.y * static_cast<float>(pixelHeight()), point.z};
}

Ray Camera::viewportRay(Vec3 point) const {
    const View seen = view();
    // Aimed at a distant point, since one on the near plane would lose digits to the camera's position.
    constexpr float kAimDepth = 100;
    // The point's own z is replaced twice: by the near plane for the origin and by the aiming
    // depth for the direction.
    return {seen.fromViewport(point.withZ(seen.nearClip)),
            seen.directionTo(seen.fromViewport(point.withZ(kAimDepth)))};
}

Ray Camera::screenRay(Vec3 point) const {
    return viewportRay(screenToViewport(point));
}

// Here the limits are applied that the setters leave out. In perspective, halfHeight is the half
// height at distance 1: for 60 degrees, tan(30) = 0.577. In orthographic mode it is in world units
// and the near plane may be 0 or negative.
View Camera::view() const {
    return {.position = node().position(),
            .right = node().right(),
            .up = node().up(),
            .forward = node().forward(),
            .orthographic = orthographic_,
            .halfHeight = orthographic_ ? std::max(orthographicSize_, kLeastSize)
                                        : std::tan(fieldOfView_ / 2 * kDegToRad),
            .aspect = aspect(),
            .nearClip = orthographic_ ? nearClip_ : std::max(nearClip_, kLeastPerspectiveNear),
            .farClip = farClip_,
            .pixelHeight = static_cast<float>(pixelHeight())};
}

void Camera::onEnable() {
    // Goes to the end, so a camera that is disabled and enabled again counts as the newest in
    // main().
    RenderSystem::current().cameras.emplace_back(this);
}

void Camera::onDisable() {
    std::erase(RenderSystem::current().cameras, Ref(this));
}

}  // namespace brenvale
