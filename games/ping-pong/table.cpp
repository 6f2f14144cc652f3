/*
 * Builds the table and its net, and provides `strikable`, the tagged trigger box that the paddles
 * use as well.
 */
#include "app/content/kit/stage.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/layout.h"
#include "games/ping-pong/parts.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kTableThickness = 0.3F;

}  // namespace

void strikable(Node& parent, TipoCollisore kind, Vec3 centre, Vec3 size) {
    Node& node = parent.child("Collider").at(centre).onLayer(kStruckLayer);
    node.add<BoxCollider3D>(size)->setTrigger().ignoreLayers(LayerMask::all());
    node.add<Collisore>()->tipoCollisore = kind;
}

void table(Node& root) {
    // The centre lies half a thickness down, so the box spans y = -0.3 to 0 and its upper face
    // meets the playing surface at 0.
    strikable(root, TipoCollisore::Tavolo, {0, -kTableThickness / 2, 0},
              {2 * kHalfTable.x, kTableThickness, 2 * kHalfTable.y});
    Node& top = root.child("Table").turned(kLyingFlat);
    picture(top, art::table, Depth::kTable);
    picture(top, art::net, Depth::kNet);
}

}  // namespace brenvale::ping_pong
