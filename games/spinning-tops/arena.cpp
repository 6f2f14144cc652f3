#include "app/content/kit/stage.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {
namespace {

/// The arena stands high over the floor, so its shadow falls far, down and to the right.
constexpr Vec3 kArenaShadow{0.22F, 0, -0.3F};

}  // namespace

void arena(Node& root, ControllerBeyBlade& match) {
    // A top touches the trigger until the whole of it is out, which happens as its middle passes the edge.
    match.node().add<SphereCollider3D>(kArenaRadius - kTopRadius)->setTrigger();
    Node& stand = root.child("Arena");
    floorPicture(stand, art::arenaShadow, Depth::kArena - 1, kArenaShadow);
    floorPicture(stand, art::arena, Depth::kArena);
}

}  // namespace brenvale::spinning_tops
