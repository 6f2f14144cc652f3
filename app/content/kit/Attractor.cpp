/*
 * Gathers the colliders that overlap a circle round the node in each physics step, reduces them to
 * distinct dynamic bodies and accelerates each towards the centre.
 */
#include "app/content/kit/Attractor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Node.h"

namespace brenvale {

void Attractor::onPhysicsStep() {
    // When it follows the scale, a node at 0.5 has half the reach and half the pull.
    const float size = followsScale ? std::abs(node().worldScale().x) : 1;
    if (size <= 0) return;
    const Vec2 centre = node().position().xy();
    std::vector<Body2D*> pulled;  // A body with several colliders is pulled once.
    for (const Ref<Collider2D>& collider : Physics2D::overlapCircleAll(centre, radius * size, layers)) {
        const Ref<Body2D> body = collider->body();
        if (!body || !body->isDynamic() || std::ranges::find(pulled, body.get()) != pulled.end()) continue;
        pulled.push_back(body.get());
        const Vec2 inward = centre - body->worldCenterOfMass();
        // A body centred on the node has no direction to be pulled in.
        if (inward.length() > kTinyLength)
            body->addForce(inward.normalized() * strength * size, ForceMode::Acceleration);
    }
}

}  // namespace brenvale
