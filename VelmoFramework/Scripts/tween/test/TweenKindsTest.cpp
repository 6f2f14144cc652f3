/*
 * Runs each kind of tween against real nodes and components and compares the state part way,
 * mostly at half time, where a wrong start, target or space shows up in the numbers. The fixture
 * supplies a parent and a child target, and half() advances the world by one frame of half the
 * usual duration. Expected values assume straight progress unless a test or factory sets a curve.
 * Several tests keep earlier tweens running, so they use fresh nodes or cancel before going on.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

/// Two frames, so that one frame is exactly half way.
constexpr float kTime = 1.0F / 16;

class TweenKindsTest : public WorldTest {
protected:
    static void half() { runFrames(1, kTime / 2); }

    // The offset of 10 makes local and world positions differ, so a mix-up of the two cannot pass
    // unnoticed.
    Node& parent = makeNode("Parent").at({10, 0, 0});
    Node& node = parent.child("Target").at({1, 2, 3}).scaled({1, 3, 1});
};

TEST_F(TweenKindsTest, MovesAndScalesAreHalfWayAtHalfTime) {
    struct Case {
        const char* name;
        void (*start)(Node&);
        Vec3 position = {1, 2, 3};
        Vec3 scale = {1, 3, 1};
    };
    using V = VelmoTween;
    // In the world case the node starts at (11, 2, 3) and is at (5.5, 1, 1.5) half way, which is
    // -4.5 in local x. In the pop in case the expected 1 is half way from 0 to 2, so the 5 given
    // to SetFrom does not count as the starting scale.
    const Case cases[] = {
        {"world", [](Node& n) { V::Muovi(n, {0, 0, 0}, kTime); }, {-4.5F, 1, 1.5F}},
        {"local", [](Node& n) { V::Muovi(n, {0, 0, 0}, kTime)->SetLocalCoordinate(); }, {0.5F, 1, 1.5F}},
        {"additive", [](Node& n) { V::Muovi(n, {2, 0, 0}, kTime)->SetAdditivo(); }, {2, 2, 3}},
        {"additive axis", [](Node& n) { V::MuoviY(n, 4, kTime)->SetAdditivo(); }, {1, 4, 3}},
        {"axis from", [](Node& n) { V::MuoviZ(n, 4, kTime)->SetFrom(10); }, {1, 2, 7}},
        {"hop", [](Node& n) { V::Salta(n, {0, 1, 0}, kTime); }, {1, 3, 3}},
        {"one scale axis", [](Node& n) { V::ScalaX(n, 2, kTime); }, {1, 2, 3}, {1.5F, 3, 1}},
        {"pop in", [](Node& n) { V::Scala(n, 2, kTime)->SetFrom(5); }, {1, 2, 3}, {1, 1, 1}},
        {"punch", [](Node& n) { V::Punch(n, 2, 1, kTime); }, {1, 2, 3}, {2, 2, 2}},
        {"punch by factor", [](Node& n) { V::Punch(n, Vec3{2, 2, 1}, kTime); }, {1, 2, 3}, {2, 6, 1}},
    };
    for (const Case& c : cases) {
        // A node per case, because the tween of the previous case is still running during the next
        // half().
        Node& target = parent.child(c.name).at({1, 2, 3}).scaled({1, 3, 1});
        c.start(target);
        half();
        EXPECT_TRUE(isNear(target.localPosition(), c.position)) << c.name;
        EXPECT_TRUE(isNear(target.localScale(), c.scale)) << c.name;
    }
}

TEST_F(TweenKindsTest, AnglesAreLocalAndAQuaternionIsNot) {
    parent.turned(90);
    Node& other = parent.child("Other");
    // The parent is turned, so reaching the identity in world space needs a local turn. That shows
    // the quaternion target is taken as world rotation.
    VelmoTween::Ruota(other, Quat(), kTime);
    // Additive, so the end is 30 + 180 = 210 and not 180.
    VelmoTween::RuotaZ(node.turned(30), 180, kTime)->SetAdditivo();
    runSeconds(0.2);
    EXPECT_TRUE(isNear(other.right(), Vec3::right()));
    EXPECT_NEAR(node.localEuler().z, 210, 0.01);
}

TEST_F(TweenKindsTest, ASharedPathCanBeBentOnTheWay) {
    const auto path = std::make_shared<CurvaBezier>(Vec3(), Vec3{0, 4}, Vec3{0, 4}, Vec3{8, 0});
    VelmoTween::Muovi(node, path, kTime);
    half();
    // At half way the weights are 1/8, 3/8, 3/8 and 1/8: x is 8/8 = 1 and y is 4 * 6/8 = 3.
    EXPECT_TRUE(isNear(node.position(), {1, 3, 0}));
    // The tween holds the same curve object, so the new end point counts from the next step on.
    path->puntoFinale = {5, 5};
    half();
    EXPECT_TRUE(isNear(node.position(), {5, 5, 0}));
}

TEST_F(TweenKindsTest, ARunningMoveTakesANewTargetWithoutStartingAgain) {
    struct Case {
        const char* name;
        TweenRef (*start)(Node&);
        Vec3 newTarget;
        Vec3 atThreeQuarters;
        Vec3 atEnd;
    };
    using V = VelmoTween;
    constexpr float kFourFrames = 4 * kFrame;
    // A new target keeps the original start and the elapsed progress. In the move case y goes from
    // 2 towards 6 and is 2 + 4 * 0.75 = 5 one frame later, while x is back at 1 although the node
    // had already travelled. The additive target is an offset from the start, and the axis case
    // uses just the 10 out of (99, 10, 99).
    const Case cases[] = {
        {"move",
         [](Node& n) -> TweenRef { return V::Muovi(n, {5, 2, 3}, kFourFrames)->SetLocalCoordinate(); },
         {1, 6, 3},
         {1, 5, 3},
         {1, 6, 3}},
        {"additive",
         [](Node& n) -> TweenRef {
             return V::Muovi(n, {4, 0, 0}, kFourFrames)->SetLocalCoordinate().SetAdditivo();
         },
         {0, 4, 0},
         {1, 5, 3},
         {1, 6, 3}},
        {"one axis",
         [](Node& n) -> TweenRef { return V::MuoviY(n, 6, kFourFrames)->SetLocalCoordinate(); },
         {99, 10, 99},
         {1, 8, 3},
         {1, 10, 3}},
    };
    for (const Case& c : cases) {
        Node& target = parent.child(c.name).at({1, 2, 3});
        const TweenRef tween = c.start(target);
        runFrames(2);
        tween->SetDaRaggiungere(c.newTarget);
        runFrames(1);
        EXPECT_TRUE(isNear(target.localPosition(), c.atThreeQuarters)) << c.name;
        runFrames(1);
        EXPECT_TRUE(isNear(target.localPosition(), c.atEnd)) << c.name;
    }
}

TEST_F(TweenKindsTest, ValuesOvershootButColoursAndVolumesDoNot) {
    float number = 0;
    Vec2 flat;
    Vec3 vector;
    Color color;
    const Ref<AudioPlayer> player = node.add<AudioPlayer>();
    // A constant 1.5 pushes progress past the end at any time: 2 towards 4 becomes 2 + 2 * 1.5 =
    // 5. Colours and volume must stop at their targets instead.
    const Curve beyond = Curve::constant(1.5F);
    VelmoTween::Valore(node, 2, 4, 1)->SetCurvaAnimazione(beyond).SetOnUpdate([&](float v) { number = v; });
    VelmoTween::Valore(node, Vec2(), Vec2{2, 0}, 1)->SetCurvaAnimazione(beyond).SetOnUpdate([&](Vec2 v) {
        flat = v;
    });
    VelmoTween::Valore(node, Vec3(), Vec3{0, 0, 2}, 1)
        ->SetCurvaAnimazione(beyond)
        .SetOnUpdate(parent, [&](Vec3 v) { vector = v; });
    VelmoTween::Colore(node, Color::black(), Color::grey(), 1)
        ->SetCurvaAnimazione(beyond)
        .SetOnUpdate([&](Color v) { color = v; });
    VelmoTween::Audio(player, 0.5F, 1)->SetCurvaAnimazione(beyond);
    half();
    EXPECT_EQ(number, 5);
    EXPECT_EQ(flat, Vec2(3, 0));
    EXPECT_EQ(vector, Vec3(0, 0, 3));
    EXPECT_EQ(color, Color::grey());
    EXPECT_EQ(player->volume(), 0.5F);
}

TEST_F(TweenKindsTest, EachMaterialGoesFromItsOwnStartAndSharersAreSpared) {
    const auto red = Material::unlit(Color::red());
    const Ref<MeshRenderer> mesh = node.add<MeshRenderer>();
    mesh->setMaterials({red, Material::unlit(Color::green())});
    VelmoTween::Colore(mesh, Color::blue(), kTime);
    half();
    EXPECT_EQ(mesh->materials()[0]->color(), Color(0.5F, 0, 0.5F));
    EXPECT_EQ(mesh->materials()[1]->color(), Color(0, 0.5F, 0.5F));
    // The renderer's tween changes materials of its own, so the one other renderers may share
    // stays red.
    EXPECT_EQ(red->color(), Color::red());

    // SetSharedMaterial asks for the opposite: the fade is written into the shared material
    // itself.
    VelmoTween::Alpha(parent.add<MeshRenderer>(nullptr, red), 0, kTime)->SetSharedMaterial();
    half();
    EXPECT_EQ(red->color(), Color::red().withAlpha(0.5F));
    // Without this the fade would go on writing to the same material during the next half().
    VelmoTween::Cancella(parent);
    VelmoTween::Colore(parent, red, Color::clear(), kTime);
    half();
    // The start is the half faded red left above, so alpha goes from 0.5 towards 0 and is 0.25
    // here.
    EXPECT_EQ(red->color(), Color(0.5F, 0, 0, 0.25F));
}

TEST_F(TweenKindsTest, ANodeWithoutGraphicsFadesEverythingBelowItOnce) {
    const Ref<SpriteRenderer> sprite = node.add<SpriteRenderer>()->setColor({1, 0, 0, 0.5F});
    // A hidden node must be faded too, and the destroyed sprite below must not disturb the walk
    // through the children.
    const Ref<WorldText> text = parent.child("Text").hidden().add<WorldText>()->setColor(Color::blue());
    const Ref<MeshRenderer> mesh = node.child("Mesh").add<MeshRenderer>();
    const Ref<Node> doomed = parent.child("Doomed");
    doomed->add<SpriteRenderer>();
    doomed->destroy();
    VelmoTween::Alpha(parent, 0, kTime);
    half();
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.25F));
    EXPECT_EQ(text->color(), Color(0, 0, 1, 0.5F));
    EXPECT_EQ(mesh->material().color().a, 0.5F);
    // Both alphas are still 1, so the fade went into the component colour alone. Fading the
    // material as well would apply it twice.
    EXPECT_EQ(sprite->material().color().a * text->material().color().a, 1);
    half();

    // The delay has not run out after one frame, yet the explicit start colour must already show.
    VelmoTween::Colore(parent, Color::red(), kTime)->SetFrom(Color::green()).SetDelay(1);
    half();
    EXPECT_EQ(sprite->color(), Color::green());
    EXPECT_EQ(mesh->material().color(), Color::green());
}

TEST_F(TweenKindsTest, ANodeFadesItsGraphicRatherThanItsAlphaGroup) {
    const Ref<AlphaGroup> group = node.add<AlphaGroup>();
    const Ref<Image> image = node.add<Image>(Color::red());
    // The node has both an alpha group and an image. The lookup by node takes the image, and the
    // group fades just because it is named in the next call.
    VelmoTween::Alpha(node, 0, kTime);
    VelmoTween::Alpha(group, 0.5F, kTime);
    half();
    EXPECT_EQ(image->color(), Color::red().withAlpha(0.5F));
    EXPECT_EQ(group->alpha(), 0.75F);
}

TEST_F(TweenKindsTest, AShakeReplacesOtherMovesKeepsToItsAxesAndComesHome) {
    const Vec3 rest = node.localPosition();
    VelmoTween::Shake(node);
    runFrames(2);
    // The node is off its rest position after two frames, so the true rest is passed in.
    VelmoTween::Shake(node, 0.5F, 2, rest, Vec3{1, 1, 0});
    // 0.5 seconds make 10 vibrations, plus the closing move. The moves of the first shake are
    // gone.
    EXPECT_EQ(VelmoTween::Instance()->tweenAttivi(), 11);
    float farthest = 0;
    for (int frame = 0; frame < 45; ++frame) {
        runFrames();
        farthest = std::max(farthest, distance(node.localPosition(), rest));
        // The axis factors apply to the vibrations and not to the closing move, so z is checked in
        // the earlier frames alone.
        if (frame < 30) {
            EXPECT_NEAR(node.localPosition().z, rest.z, 1e-5);
        }
    }
    EXPECT_GT(farthest, 0.5F);
    EXPECT_LE(farthest, 2);
    EXPECT_TRUE(isNear(node.localPosition(), rest));
    EXPECT_FALSE(VelmoTween::IsTweening(node));
}

TEST_F(TweenKindsTest, ACameraKickWidensTheViewAndGivesItBack) {
    // There is no camera yet, so the call must warn and start nothing.
    VelmoTween::CameraHitPOV();
    EXPECT_EQ(takeWarnings("CAMERA SHAKE: Non trovo telecamere!"), 1);
    const Ref<Camera> camera = node.add<Camera>()->setPerspective(40);
    VelmoTween::CameraHitPOV();
    runFrames(3);
    // 45 is the starting 40 plus the default 5 degrees, at the peak of the first vibration.
    EXPECT_NEAR(camera->fieldOfView(), 45, 0.01);
    runSeconds(0.6);
    EXPECT_NEAR(camera->fieldOfView(), 40, 0.01);
}

}  // namespace
}  // namespace brenvale
