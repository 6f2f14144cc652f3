#include "app/content/kit/stage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/content/Content.h"
#include "app/content/kit/DropShadow.h"
#include "app/content/kit/FitView.h"

namespace brenvale {
namespace {

constexpr float kNarrowestAspect = 9.F / 21;
constexpr float kWidestAspect = 3.F / 4;
constexpr float kShakeRoom = 1.1F;
constexpr Vec2 kShadowDirection{0.5F, -1};

Ref<Camera> mainCamera(Node& root, Vec3 position, Color background) {
    return root.child("Camera")
        .tagged(Camera::kMainTag)
        .at(position)
        .add<Camera>()
        ->setBackground(background);
}

}  // namespace

Ref<Camera> camera2D(Node& root, Vec2 field, Color background) {
    const Ref<Camera> camera = mainCamera(root, {0, 0, -10}, background);
    camera->node().add<FitView>(field);
    return camera;
}

Ref<Camera> cameraOverhead(Node& root, Vec2 field, Color background, float height) {
    const Ref<Camera> camera = camera2D(root, field, background);
    camera->node().at({0, height, 0}).turned({90, 0, 0});
    return camera;
}

Ref<Camera> camera3D(Node& root, Vec3 eye, Vec3 target, Vec2 field, Color background) {
    const Ref<Camera> camera = mainCamera(root, eye, background);
    camera->setPerspective(camera->fieldOfView());
    camera->node()
        .setLocalRotation(Quat::lookRotation(target - eye))
        .add<FitView>(field, distance(eye, target));
    return camera;
}

Vec2 widestView(Vec2 field) {
    return Vec2{std::max(field.x, field.y * kWidestAspect), std::max(field.y, field.x / kNarrowestAspect)} *
           kShakeRoom;
}

Ref<SpriteRenderer> backdrop(Node& root, Sprite tile, Vec2 field) {
    return picture(root, tile, Order::kBackdrop)->setTiled(widestView(field));
}

Ref<SpriteRenderer> picture(Node& parent, Sprite sprite, int order, Vec3 position) {
    return parent.child(std::string(sprite.name())).at(position).add<SpriteRenderer>(sprite)->setOrder(order);
}

Ref<SpriteRenderer> roundShadow(Node& owner, float radius, float height) {
    const Ref<SpriteRenderer> shadow = picture(owner, shared::art::roundShadow, Order::kShadow);
    shadow->node().scaled(radius).add<DropShadow>(kShadowDirection * height);
    return shadow;
}

std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int segmentsPerCorner) {
    const Vec2 inner = size / 2 - Vec2{radius, radius};
    std::vector<Vec2> points;
    float quarter = 0;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float angle =
                (quarter + static_cast<float>(i) / static_cast<float>(segmentsPerCorner)) * kPi / 2;
            points.push_back(scale(inner, corner) + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        ++quarter;
    }
    return points;
}

}  // namespace brenvale
