#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "games/whack-a-mole/BucaTalpa.h"
#include "games/whack-a-mole/Content.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"
#include "games/whack-a-mole/MoleLook.h"
#include "games/whack-a-mole/layout.h"
#include "games/whack-a-mole/parts.h"

namespace brenvale::whack_a_mole {
namespace {

// Sorting orders, back to front.
constexpr int kMoundOrder = Order::kGround + 5;
constexpr int kMoleOrder = Order::kPiece;
constexpr int kLipOrder = Order::kPiece + 10;
constexpr int kEffectsOrder = Order::kAbove;

/// Seconds that a mole takes to grow out or shrink back, and until it counts as up or down.
constexpr float kGrowSeconds = 0.22F;
constexpr float kStateSeconds = 0.15F;

/// Where the mole's foot sits below its hole's middle, and its eyes above the foot, in world units.
constexpr float kFootDrop = 0.15F;
constexpr Vec3 kLeftEye{-0.22F, 0.82F, 0};
constexpr Vec3 kRightEye{0.22F, 0.82F, 0};
/// The blinks of the twelve moles, between these many seconds apart.
constexpr float kBlinkSeconds = 2.3F;
constexpr float kBlinkSpread = 0.17F;

/// Degrees that turn the mole's own x axis, along which the rules grow it, up its picture.
constexpr float kQuarterTurn = 90;

ParticleStyle dirtBurst() {
    return {.burst = 12,
            .duration = 0.1F,
            .lifetime = {0.35F, 0.6F},
            .speed = {2, 4},
            .size = {0.1F, 0.22F},
            .palette = {Palette::kWood, Color::hex(0x8A5A34)},
            .direction = {0, 1, 0},
            .spread = 70,
            .radius = 0.4F,
            .gravity = {0, -12, 0},
            .endScale = 0.6F};
}

ParticleStyle dustPuff() {
    return {.burst = 7,
            .duration = 0.1F,
            .lifetime = {0.4F, 0.6F},
            .speed = {0.6F, 1.4F},
            .size = {0.25F, 0.4F},
            .startColor = Color::hex(0xE8D2B0, 0.8F),
            .spread = 180,
            .radius = 0.5F,
            .drag = 3,
            .endScale = 1.6F,
            .fadeOut = 0.7F};
}

ParticleStyle stars() {
    return {.sprite = art::star,
            .burst = 8,
            .duration = 0.1F,
            .lifetime = {0.5F, 0.8F},
            .speed = {2.5F, 4.5F},
            .size = {0.3F, 0.45F},
            .spin = {-300, 300},
            .drag = 3.5F,
            .endScale = 0.5F};
}

/// One hole and its mole, as red sees it; the look turns the mole round for blue.
Ref<BucaTalpa> hole(Node& root, ControllerWhackAMole& match, int index) {
    const Vec2 centre = holeCentre(index);
    Node& node = root.child("Hole").at({centre.x, centre.y, 0});
    node.setLocalScale(Vec3::one() * kHoleScale);
    picture(node, art::mound, kMoundOrder);

    Node& facing = node.child("Facing");
    Node& mesh = facing.child("Mole").at({0, -kFootDrop, 0});
    mesh.setLocalEuler({0, 0, kQuarterTurn});
    mesh.setLocalScale({0, 1, 1});
    Node& body = mesh.child("Body");
    body.setLocalEuler({0, 0, -kQuarterTurn});
    picture(body, art::mole, kMoleOrder);
    const Ref<SpriteRenderer> bandana = picture(body, art::bandana, kMoleOrder + 2);
    Node& lids = picture(body, art::lids, kMoleOrder + 1, (kLeftEye + kRightEye) * 0.5F)->node();
    Node& dizzyLeft = picture(body, art::dizzy, kMoleOrder + 3, kLeftEye)->node();
    Node& dizzyRight = picture(body, art::dizzy, kMoleOrder + 3, kRightEye)->node();
    dizzyLeft.setActive(false);
    dizzyRight.setActive(false);
    picture(facing, art::lip, kLipOrder);

    const Ref<BucaTalpa> buca = node.add<BucaTalpa>();
    buca->controller = match;
    buca->velocitaUscita = kGrowSeconds;
    buca->velocitaEntrata = kStateSeconds;
    buca->mesh = mesh;
    buca->bandana = bandana;
    buca->occhioSX = dizzyLeft;
    buca->occhioDX = dizzyRight;
    buca->particelle = particles(node.child("Dirt"), kEffectsOrder, dirtBurst());
    buca->particelleRitorno = particles(node.child("Dust"), kMoundOrder + 1, dustPuff());
    buca->particelleColpito =
        particles(node.child("Stars").at({0, kFaceRise / kHoleScale, 0}), kEffectsOrder + 1, stars());

    const Ref<MoleLook> look = node.add<MoleLook>();
    look->buca = buca;
    look->body = body;
    look->facing = facing;
    look->lids = lids;
    look->dizzyLeft = dizzyLeft;
    look->dizzyRight = dizzyRight;
    look->blinkSeconds = kBlinkSeconds + kBlinkSpread * static_cast<float>(index % 5);
    return buca;
}

}  // namespace

void holes(Node& root, ControllerWhackAMole& match) {
    Node& field = root.child("Holes");
    for (int index = 0; index < kHoles; ++index) match.buche.push_back(hole(field, match, index));
}

}  // namespace brenvale::whack_a_mole
