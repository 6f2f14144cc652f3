#pragma once

#include "app/content/kit/stage.h"

namespace brenvale {

/// The soft, round shadow of a 2D piece, falling down and to the right by `height`. A game may give its own
/// picture of it, a disc of radius 1, so that its pieces and their shadows are drawn from one page.
Ref<SpriteRenderer> roundShadow(Node& owner, float radius, float height = 0.2F, Sprite disc = {});

/// A shadow of the piece's own shape. It turns with its owner, but always falls by `offset` in the world.
Ref<SpriteRenderer> shapedShadow(Node& owner, Sprite shape, Vec3 offset, int order = Order::kShadow);

}  // namespace brenvale
