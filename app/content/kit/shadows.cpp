/*
 * Both kinds of shadow are a picture below the owner plus a DropShadow that holds the offset; the
 * round one only picks the disc and scales it.
 */
#include "app/content/kit/shadows.h"

#include "app/content/Content.h"
#include "app/content/kit/DropShadow.h"

namespace brenvale {
namespace {

constexpr Vec2 kShadowDirection{0.5F, -1};

}  // namespace

Ref<SpriteRenderer> roundShadow(Node& owner, float radius, float height, Sprite disc) {
    // The default height of 0.2 gives an offset of (0.1, -0.2).
    const Ref<SpriteRenderer> shadow =
        shapedShadow(owner, disc ? disc : shared::art::roundShadow, kShadowDirection * height);
    shadow->node().scaled(radius);
    return shadow;
}

Ref<SpriteRenderer> shapedShadow(Node& owner, Sprite shape, Vec3 offset, int order) {
    const Ref<SpriteRenderer> shadow = picture(owner, shape, order);
    shadow->node().add<DropShadow>(offset);
    return shadow;
}

}  // namespace brenvale
