/*
 * Builds the bank hall as a tree of nodes: floor and wall pictures, solid colliders, obstacles
 * with the shadows they cast, and potted palms. The measures and places come from layout.h. Each
 * obstacle's shadow turns by a LookAt that is handed to the match through `ostacoli`; nothing here
 * gives it a target. Shadows and leaf touches are triggers that meet the characters' layer alone,
 * while walls, obstacles and pots are solid.
 */
#include "VelmoFramework/Scripts/motion/LookAt.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "games/cops-and-robbers/Content.h"
#include "games/cops-and-robbers/FogliaPiantaInVaso.h"
#include "games/cops-and-robbers/layout.h"
#include "games/cops-and-robbers/parts.h"

namespace brenvale::cops_and_robbers {
namespace {

/// How far the walls' picture reaches past their faces, in world units.
constexpr float kWallPicture = 1.3F;
/// A shadow at scale 1, from the obstacle's middle away from the light; art/shade.svg draws the same.
const std::vector<Vec2> kShadeOutline{{-1, 0}, {-1.9F, 5}, {1.9F, 5}, {1, 0}};
/// A desk's shadow is shorter for its width.
constexpr float kDeskShadeLength = 0.7F;
// Above the marble at kGround, but below the pavement at kGround + 8, which hides the part of a
// shadow that reaches past the walls.
constexpr int kShadeOrder = Order::kGround + 6;
constexpr int kObstacleOrder = Order::kPiece - 4;
constexpr int kLeafOrder = Order::kPiece - 3;
constexpr float kPotRadius = 0.7F;
/// Each palm's leaves, by their angle in degrees and length.
constexpr std::array<std::pair<float, float>, 5> kLeaves{
    {{-150, 1.1F}, {-75, 1.25F}, {0, 1}, {70, 1.2F}, {140, 1.05F}}};
/// A brushed leaf swings by this many degrees either way, this many times a second.
constexpr float kLeafSwing = 14;
constexpr float kLeafSwingRate = 1.6F;
/// Where along a leaf, in world units from its stem, a character brushes it.
constexpr float kLeafReach = 1.2F;
constexpr float kLeafTouchRadius = 0.45F;

// Puts a box behind a wall's face: its centre lies half a thickness outward, and its local y is
// turned to `outward`, so `length` runs along the face.
void wall(Node& hall, Vec2 pointOnFace, Vec2 outward, float length) {
    hall.child("Wall")
        .at(pointOnFace + outward * kWallThickness / 2)
        .turned(signedAngle(Vec2::up(), outward))
        .onLayer(kWallLayer)
        .add<BoxCollider2D>(Vec2{length, kWallThickness});
}

void walls(Node& hall) {
    for (const float way : {-1.F, 1.F}) {
        // Both lengths include the corners. The right wall is centred at x = 8 + 0.6 and is 28 +
        // 2.4 = 30.4 long, so it overlaps the end walls and leaves no gap.
        wall(hall, {way * kHalfHall.x, 0}, {way, 0}, 2 * kHalfHall.y + 2 * kWallThickness);
        wall(hall, {0, way * kHalfHall.y}, {0, way}, 2 * kHalfHall.x + 2 * kWallThickness);
    }
}

// The x scale is the obstacle's radius, which makes the outline's near edge as wide as the
// obstacle; the y scale sets the reach. A pillar of 0.95 shades 5 * 0.95 = 4.75 from its middle,
// the desk 5 * 1.6 * 0.7 = 5.6.
Ref<LookAt> shadow(Node& obstacle, Vec3 scale) {
    Node& node = obstacle.child("Shadow").scaled(scale).tagged(kShadowTag).onLayer(kShadowLayer);
    node.add<PolygonCollider2D>(kShadeOutline)->setTrigger().ignoreLayers(~LayerMask(kCharacterLayer));
    picture(node, art::shade, kShadeOrder);
    const Ref<LookAt> look = node.add<LookAt>();
    look->asseLocalUp = Asse::Y;
    // The outline extends along +y, so the axis is inverted to point away from what is looked at.
    look->invertiAsse = true;
    look->z = true;
    return look;
}

void obstacle(Node& hall, ControllerGuardieLadri& match, const Obstacle& place) {
    const bool desk = place.kind == Obstacle::Kind::Desk;
    Node& node = hall.child(desk ? "Desk" : "Pillar").at(place.centre).onLayer(kWallLayer);
    node.add<CircleCollider2D>(place.radius);
    picture(node, desk ? art::desk : art::pillar, kObstacleOrder);
    roundShadow(node, place.radius, 0.25F);
    const float length = desk ? kDeskShadeLength : 1;
    // Shadows enter the list in the order of kObstacles, so the first is a pillar's and the last
    // the desk's.
    match.ostacoli.push_back(shadow(node, {place.radius, place.radius * length, 1}));
}

// The length scales the picture and the touch circle's distance, but not the circle's radius: a
// leaf of 1.25 is touched 1.5 from its stem.
void leaf(Node& palm, float degrees, float length) {
    Node& node = palm.child("Leaf").turned(degrees);
    picture(node, art::leaf, kLeafOrder)->node().scaled(length);
    const Ref<FogliaPiantaInVaso> leaf = node.add<FogliaPiantaInVaso>();
    leaf->pendolo = swing(node, kLeafSwing, kLeafSwingRate);
    // Stopped here, or the leaf would swing from the start without being brushed.
    leaf->pendolo->isPlaying = false;
    leaf->suoniFruscio = anyOf(sound::rustle);
    node.child("Touch")
        .at({0, kLeafReach * length})
        .onLayer(kLeafLayer)
        .add<CircleCollider2D>(kLeafTouchRadius)
        ->setTrigger()
        .ignoreLayers(~LayerMask(kCharacterLayer));
}

// A pot is solid but is not added to `ostacoli`, so it gives no cover. It stands 1.1 from two wall
// faces, which leaves a gap of 0.4, too narrow for a character.
void planter(Node& hall, Vec2 place) {
    Node& node = hall.child("Planter").at(place).onLayer(kWallLayer);
    node.add<CircleCollider2D>(kPotRadius);
    picture(node, art::pot, kObstacleOrder);
    roundShadow(node, kPotRadius, 0.25F);
    for (const auto& [degrees, length] : kLeaves) leaf(node, degrees, length);
}

}  // namespace

void hall(Node& root, ControllerGuardieLadri& match) {
    Node& node = root.child("Hall");
    picture(node, art::marble, Order::kGround)->setTiled(kHalfHall * 2);
    // 18.6 by 30.6, so the picture's rim overlaps the pavement, which starts 1.2 past the faces,
    // by 0.1.
    picture(node, art::walls, Order::kGround + 20)->setSliced(kHalfHall * 2 + Vec2::one() * 2 * kWallPicture);
    walls(node);
    for (const Obstacle& place : kObstacles) obstacle(node, match, place);
    for (const Vec2 place : kPlanters) planter(node, place);
}

}  // namespace brenvale::cops_and_robbers
