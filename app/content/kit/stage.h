#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Sorting orders that leave room between them.
namespace Order {
inline constexpr int kBackdrop = -100;
inline constexpr int kGround = -50;
inline constexpr int kShadow = -10;
inline constexpr int kPiece = 0;
inline constexpr int kAbove = 50;
}  // namespace Order

/// Euler angles that lay a node's x-y plane on the ground, with its y along the world's z. Everything 2D may
/// be built under such a node.
inline constexpr Vec3 kLyingFlat{90, 0, 0};

/// How far in front of a 2D game's camera its field lies, in world units.
inline constexpr float kCamera2DDistance = 10;

/// The main camera of a 2D game, at z = -10, keeping `field` whole on any screen. A 9:16 field is best.
Ref<Camera> camera2D(Node& root, Vec2 field, Color background);

/// The main camera of a game played on the x-z plane, looking straight down from `height`.
Ref<Camera> cameraOverhead(Node& root, Vec2 field, Color background, float height = 30);

/// A perspective main camera that looks from `eye` at `target`, and keeps `field` whole at that distance.
Ref<Camera> camera3D(Node& root, Vec3 eye, Vec3 target, Vec2 field, Color background);

/// How much of the world a camera that fits `field` can show, from 9:21 to 3:4. Scenery must cover this.
Vec2 widestView(Vec2 field);

/// Repeats a picture marked data-tile over all that can be seen round `field`.
Ref<SpriteRenderer> backdrop(Node& root, Sprite tile, Vec2 field);

/// A child that shows a picture.
Ref<SpriteRenderer> picture(Node& parent, Sprite sprite, int order = Order::kPiece, Vec3 position = {});

/// The same, lying on the x-z plane with its top towards +z.
Ref<SpriteRenderer> floorPicture(Node& parent, Sprite sprite, int order, Vec3 position = {});

/// An empty child, for the rules that take a place as a node.
Node& marker(Node& parent, Vec3 position);

}  // namespace brenvale
