/*
 * Builds the cameras, pictures and empty nodes that a game's scene starts from. The three cameras
 * share one tagged node setup and differ in pose, projection and the FitView that keeps the field
 * in sight. Pictures all come from `picture`, which the backdrop then tiles over `widestView` and
 * the floor version lays flat.
 */
#include "app/content/kit/stage.h"

#include <algorithm>
#include <string>

#include "app/content/kit/FitView.h"

namespace brenvale {
namespace {

constexpr float kNarrowestAspect = 9.F / 21;
constexpr float kWidestAspect = 3.F / 4;
constexpr float kShakeRoom = 1.1F;

Ref<Camera> mainCamera(Node& root, Vec3 position, Color background) {
    return root.child("Camera")
        .tagged(Camera::kMainTag)
        .at(position)
        .add<Camera>()
        ->setBackground(background);
}

}  // namespace

Ref<Camera> camera2D(Node& root, Vec2 field, Color background) {
    const Ref<Camera> camera = mainCamera(root, {0, 0, -kCamera2DDistance}, background);
    camera->node().add<FitView>(field);
    return camera;
}

Ref<Camera> cameraOverhead(Node& root, Vec2 field, Color background, float height) {
    const Ref<Camera> camera = camera2D(root, field, background);
    // Replaces the position that `camera2D` gave, while its FitView stays. A quarter turn about x
    // points the view straight down.
    camera->node().at({0, height, 0}).turned(kLyingFlat);
    return camera;
}

Ref<Camera> camera3D(Node& root, Vec3 eye, Vec3 target, Vec2 field, Color background) {
    const Ref<Camera> camera = mainCamera(root, eye, background);
    // Switches the projection but keeps the camera's present angle. The distance given to FitView
    // below is where the field must fit.
    camera->setPerspective(camera->fieldOfView());
    camera->node()
        .setLocalRotation(Quat::lookRotation(target - eye))
        .add<FitView>(field, distance(eye, target));
    return camera;
}

// A narrow screen shows more height and a wide one more width, so each axis takes its own worst
// case, plus a tenth for camera shake. A 9 by 16 field gives 12 by 21, then 13.2 by 23.1.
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

Ref<SpriteRenderer> floorPicture(Node& parent, Sprite sprite, int order, Vec3 position) {
    const Ref<SpriteRenderer> shown = picture(parent, sprite, order, position);
    shown->node().turned(kLyingFlat);
    return shown;
}

Node& marker(Node& parent, Vec3 position) {
    return parent.child("Marker").at(position);
}

}  // namespace brenvale
