/*
 * Builds the ten pins with their faces, sounds and shadows, and hands them to the controller.
 * Mesh, hull and face are all measured from the foot and shifted by the same offset, so they stay
 * aligned around the raised origin. The ball must exist first, because the faces keep a reference
 * to it, and the stripe material must already be set.
 */
#include <cmath>

#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "VelmoFramework/Scripts/interface/OmbraDeformabile.h"
#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/HullCollider3D.h"
#include "engine/render/MeshBuilder.h"
#include "games/bowling/Content.h"
#include "games/bowling/PinFace.h"
#include "games/bowling/layout.h"
#include "games/bowling/parts.h"

namespace brenvale::bowling {
namespace {

/// A pin's origin is this far above its foot. That lifts its centre of mass, so it topples and does not
/// skate.
constexpr float kSeat = 0.4F;
constexpr Vec3 kFoot{0, -kSeat, 0};
constexpr float kPinGravity = 3;
constexpr PhysicsMaterial kPinMaterial{.friction = 0.3F, .bounce = 0.45F};
constexpr Vec3 kHead{0, 2.16F, 0};
constexpr float kHeadRadius = 0.35F;
constexpr int kSegments = 16;

std::shared_ptr<const Mesh> pinMesh() {
    const std::vector<ProfilePoint> body{{0, 0},         {0.25F, 0},     {0.37F, 0.25F}, {0.44F, 0.52F},
                                         {0.46F, 0.78F}, {0.42F, 1.04F}, {0.32F, 1.28F}, {0.25F, 1.44F}};
    // Starts at the body's last point, as the head starts at the collar's, so the three profiles
    // meet without a gap.
    const std::vector<ProfilePoint> collar{body.back(), {0.215F, 1.6F}, {0.23F, 1.76F}};
    const std::vector<ProfilePoint> head{collar.back(),   {0.31F, 1.96F}, {kHeadRadius, kHead.y},
                                         {0.315F, 2.34F}, {0.23F, 2.46F}, {0.12F, 2.525F},
                                         {0, 2.545F}};
    // Body and head fall in the first part and the collar in the second. The two materials given
    // to the renderer follow that order: white, then stripe.
    return MeshBuilder()
        .at(kFoot)
        .lathe(body, kSegments)
        .lathe(head, kSegments)
        .part(1)
        .lathe(collar, kSegments)
        .build();
}

std::shared_ptr<const Mesh> shadowMesh() {
    return MeshBuilder()
        .at(kFoot)
        .lathe({{0, 0}, {0.25F, 0}, {0.5F, 0.75F}, {0.25F, 1.6F}, {0.3F, 2.3F}, {0, 2.5F}}, 12)
        .build();
}

/// A flat foot, the belly and the head.
std::vector<Vec3> pinHull() {
    constexpr int kCorners = 8;
    std::vector<Vec3> points;
    // Three rings of eight corners, 24 points in all. The half step starts them at 22.5 degrees,
    // so flat sides, not corners, face along the lane and across it.
    for (const Vec2 ring : {Vec2{0.22F, 0}, Vec2{0.47F, 0.75F}, Vec2{0.32F, 2.4F}}) {
        for (int i = 0; i < kCorners; ++i) {
            const float angle = 2 * kPi * (static_cast<float>(i) + 0.5F) / kCorners;
            points.push_back(kFoot + Vec3{ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle)});
        }
    }
    return points;
}

void face(Node& pin, const ControllerBowling& match, int index) {
    const Quat upToTheBowler = Quat::fromEuler(20, 0, 0);
    // The face sits 0.37 from the middle of the head, 0.02 clear of its surface, and is tilted up
    // by the same turn that moves it there.
    const Vec3 place = kFoot + kHead + upToTheBowler * Vec3::back() * (kHeadRadius + 0.02F);
    Node& node =
        picture(pin, art::faceCalm, Order::kPiece + 1, place)->node().setLocalRotation(upToTheBowler);
    PinFace& face = *node.add<PinFace>();
    face.ball = match.pallaRigid;
    face.looks = {art::faceCalm, art::faceBlink, art::faceScared, art::faceDizzy, art::faceCheeky};
    // Seven shares no factor with ten, so the pins get ten different intervals and neighbours do
    // not blink together: pins 0, 1 and 2 get 2.3, 4.89 and 3.78.
    face.blinkEvery = 2.3F + 0.37F * static_cast<float>(index * 7 % ControllerBowling::kNumeroBirilli);
}

void clatter(Node& pin) {
    SuonoCollisione& clatter = *pin.add<SuonoCollisione>();
    clatter.suoni = anyOf(sound::clack);
    clatter.sogliaRumore = 4.5F;
    clatter.modificatoreVolume = 3;
}

}  // namespace

void pins(Node& root, ControllerBowling& match) {
    match.containerBirilli = root.child("Pins");
    // Shadows hang under their own node, not under the pins, so a toppling pin does not turn its
    // shadow with it.
    match.containerOmbreBirilli = root.child("Pin shadows");
    const auto mesh = pinMesh();
    const auto flatMesh = shadowMesh();
    const auto white = Material::toon(Color::hex(0xFFFDF7));
    const auto shade = Material::unlit(Palette::kInk.withAlpha(0.18F));
    for (int index = 0; index < ControllerBowling::kNumeroBirilli; ++index) {
        // Each pin starts on the head pin's spot, raised by the seat so that its foot is at y = 0.
        Node& pin = match.containerBirilli->child("Pin").at({0, kSeat, kHeadPin}).tagged(kPinTag);
        pin.add<MeshRenderer>(mesh)->setMaterials({white, match.materialeStrisciaBirilli});
        pin.add<HullCollider3D>(pinHull());
        pin.add<Body3D>()->setGravityScale(kPinGravity).setAngularDrag(0.4F).setMaterial(kPinMaterial);
        face(pin, match, index);
        clatter(pin);

        OmbraDeformabile& shadow = *match.containerOmbreBirilli->child("Shadow").add<OmbraDeformabile>();
        shadow.target = pin;
        shadow.offset = {0.22F, 0.01F, -0.26F};
        shadow.ombraMesh->setMesh(flatMesh).setMaterial(shade).setOrder(Order::kShadow);
    }
    // The spacings and all the children must be in place before the two calls that follow.
    match.distanzaBirilli = kPinSpacing;
    match.distanzaBirilliVerticale = kRowSpacing;
    match.PrendiBirilli();
    match.PosizionaBirilliEditor();
}

}  // namespace brenvale::bowling
