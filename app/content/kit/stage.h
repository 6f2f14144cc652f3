#pragma once

#include <vector>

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

/// The soft, round shadow of a 2D piece, falling down and to the right by `height`.
Ref<SpriteRenderer> roundShadow(Node& owner, float radius, float height = 0.2F);

/// The corners of a rounded rectangle about the origin, anticlockwise from its upper right arc's start.
std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int segmentsPerCorner = 8);

}  // namespace brenvale
