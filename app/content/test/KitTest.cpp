/*
 * Tests the parts that games share: touch areas, the fitted camera, spins, attractors, the clock's
 * look and the look of board pieces. Tests build small nodes under one root, seen by a 9 x 16
 * camera, then let time pass and compare positions, speeds, scales or opacities with values worked
 * out by hand. Some set the tuning fields themselves and others compare with a part's own fields,
 * so changed defaults need not break them.
 */
#include "app/content/kit/Attractor.h"
#include "app/content/kit/BoardPieceLook.h"
#include "app/content/kit/ClockLook.h"
#include "app/content/kit/FitView.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/spin.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Kit : WorldTest {
    Node& root = makeNode("Root");
    Ref<Camera> camera = camera2D(root, {9, 16}, {});

    // Fingers are given in screen pixels, while the tests think in world units.
    Vec2 pixelAt(Vec2 point) const { return camera->worldToScreen(point).xy(); }
};

TEST_F(Kit, OverlappingTouchAreasBothAnswerOnlyOnLayersOfTheirOwn) {
    constexpr Layer kOwnLayer{Layers::kFirstGameLayer};
    struct Case {
        const char* name;
        Layer upper;
        int presses;
    };
    // With both areas on the usual touch layer, one of them takes the press. Once the second has a
    // layer of its own, both must answer.
    const Case cases[] = {{"shared layer", Layers::kTouch, 1}, {"own layer", kOwnLayer, 2}};
    InputQueue::FingerKey finger = 1;
    for (const Case& c : cases) {
        Node& pair = root.child(c.name);
        int presses = 0;
        // Both areas report to this one counter, so it tells how many answered and not which.
        const auto count = [&presses](const Tocco& /*touch*/) { ++presses; };
        touchArea2D(pair, {}, {4, 4})->eventiTocco.onPress.listen(count);
        touchArea2D(pair, Reach{{1, 0}, {4, 4}}, c.upper)->eventiTocco.onPress.listen(count);
        // The point lies within both areas, though the second is shifted one unit to the right.
        InputQueue::fingerDown(finger, pixelAt({0.5F, 0}));
        runFrames(2);
        InputQueue::fingerUp(finger++);
        runFrames(2);
        EXPECT_EQ(presses, c.presses) << c.name;
        // The pair must be gone before the next case, or its areas would lie under the same
        // finger.
        pair.destroy();
        runFrames();
    }
}

TEST_F(Kit, AZoomShowsTheFieldLargerOrSmallerThanItsFitOnEveryScreen) {
    const Ref<FitView> view = camera->node().get<FitView>();
    view->setZoom(2);
    // The 9 x 16 field fills a 9:16 screen's height, and a 9:21 one's width.
    for (const auto& [width, height, fittedHalfHeight] : {std::tuple{540, 960, 8.F}, {540, 1260, 10.5F}}) {
        Screen::setSize(width, height);
        runFrames();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), fittedHalfHeight / 2) << width << "x" << height;
    }
    // The screen is still the tall one, whose fitted half height is 10.5, so half the zoom shows
    // 10.5 / 0.5 = 21. No frame is run in between: setZoom must act at once.
    view->setZoom(0.5F);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 21);
}

TEST_F(Kit, ASpinGoesTheWholeWayRoundAndEndsWhereItBegan) {
    for (const float degrees : {360.F, -720.F}) {
        // Starting at 30 degrees tells a return to the first angle from a reset to zero.
        Node& wheel = root.child("Wheel").turned(30);
        spin(wheel, degrees, 1);
        runSeconds(0.25);
        // The spin runs at an even pace, so a quarter of its second makes a quarter of its turn:
        // 30 + 90 = 120 degrees, or 30 - 180 = -150.
        const float quarter = 30 + degrees / 4;
        EXPECT_TRUE(isNear(wheel.right(), rotated(Vec2::right(), quarter), 1e-3F)) << degrees;
        // Now 1.05 seconds have passed, just beyond the spin's end, so the tween must be over as
        // well.
        runSeconds(0.8);
        EXPECT_TRUE(isNear(wheel.right(), rotated(Vec2::right(), 30), 1e-3F)) << degrees;
        EXPECT_FALSE(VelmoTween::IsTweening(wheel)) << degrees;
    }
}

TEST_F(Kit, AnAttractorPullsTheBodiesOfItsLayersWithinItsRadiusAlike) {
    constexpr Layer kShips{Layers::kFirstGameLayer};
    const Ref<Attractor> hole = root.child("Hole").at({1, 1, 0}).add<Attractor>();
    hole->strength = 4;
    hole->radius = 3;
    hole->layers = kShips;
    // Gravity is switched off for these balls, so whatever speed they gain comes from the
    // attractor.
    const auto ball = [&](Vec2 place, Layer layer, float mass) {
        Node& node = root.child("Ball").at(place).onLayer(layer);
        const Ref<Body2D> body = node.add<Body2D>();
        node.add<CircleCollider2D>(0.5F);
        body->setGravityScale(0).setMass(mass);
        return body;
    };
    // Its edge is within reach, though its centre is not.
    const Ref<Body2D> near = ball({1, 4.4F}, kShips, 1);
    // Ten times the mass at another distance, to show that neither changes the pull.
    const Ref<Body2D> heavy = ball({-1, 1}, kShips, 10);
    // Its centre is 4 away and its edge 3.5, both beyond the radius of 3.
    const Ref<Body2D> far = ball({5, 1}, kShips, 1);
    // Well within the radius, but on a layer that the attractor does not pull.
    const Ref<Body2D> other = ball({2, 1}, kDefaultLayer, 1);

    runSeconds(0.25);
    // The strength acts as an acceleration: 4 for 0.25 seconds gives a speed of 1, towards the
    // hole.
    EXPECT_TRUE(isNear(near->velocity(), {0, -1}, 0.02F));
    EXPECT_TRUE(isNear(heavy->velocity(), {1, 0}, 0.02F));
    EXPECT_TRUE(isNear(far->velocity(), {}));
    EXPECT_TRUE(isNear(other->velocity(), {}));
}

TEST_F(Kit, AnAttractorThatFollowsItsScaleReachesAndPullsInProportion) {
    constexpr Layer kShips{Layers::kFirstGameLayer};
    const auto hole = [&](Vec2 place, float scale) {
        const Ref<Attractor> attractor = root.child("Hole").at(place).scaled(scale).add<Attractor>();
        attractor->strength = 4;
        attractor->radius = 3;
        attractor->layers = kShips;
        attractor->followsScale = true;
        return attractor;
    };
    const auto ball = [&](Vec2 place) {
        Node& node = root.child("Ball").at(place).onLayer(kShips);
        node.add<CircleCollider2D>(0.25F);
        const Ref<Body2D> body = node.add<Body2D>();
        body->setGravityScale(0);
        return body;
    };
    hole({0, 0}, 0.5F);
    // Scaled to nothing, this one must reach nothing. The ball half a unit away would be well
    // within its unscaled radius.
    hole({20, 0}, 0);
    // At half size the reach is 1.5 and the pull 2.
    const Ref<Body2D> inside = ball({1, 0});
    // The edge is 1.75 from the hole: outside the halved reach, though inside the full one.
    const Ref<Body2D> outside = ball({0, 2});
    const Ref<Body2D> byTheClosedOne = ball({20.5F, 0});

    runSeconds(0.25);
    // The halved pull of 2 for 0.25 seconds gives a speed of 0.5.
    EXPECT_TRUE(isNear(inside->velocity(), {-0.5F, 0}, 0.02F));
    EXPECT_TRUE(isNear(outside->velocity(), {}));
    EXPECT_TRUE(isNear(byTheClosedOne->velocity(), {}));
}

TEST_F(Kit, AClockIsSmallAsideAndBigAndFaintInTheMiddleWhereEachTickBeats) {
    // Three units from the middle counts as aside, so the clock begins small and fully opaque.
    Node& node = root.child("Clock").at({3, 0, 0});
    const Ref<ClockLook> look = node.add<ClockLook>();
    look->clock = node.add<WorldText>("10");
    look->smallScale = 0.5F;
    look->bigScale = 2;
    const auto scale = [&] { return node.localScale().x; };
    const auto alpha = [&] { return look->clock->color().a; };

    runSeconds(1);
    EXPECT_FLOAT_EQ(scale(), 0.5F);
    EXPECT_FLOAT_EQ(alpha(), 1);
    // Moving the node is all it takes: the look goes by its position and needs no call.
    node.setPosition({});
    runSeconds(1.5);
    EXPECT_NEAR(scale(), 2, 0.01F);
    // This field is an opacity and not a time: numbers fade to it in the middle, while a word
    // fades to faintWord.
    EXPECT_NEAR(alpha(), look->faintSeconds, 0.01F);
    // A new text sets off a beat. The scale jumps above 2.2 within a frame, may reach 2 * (1 +
    // beat) at most, and is back at 2 half a second later.
    look->clock->setText("9");
    runFrames();
    EXPECT_GT(scale(), 2.2F);
    EXPECT_LE(scale(), 2 * (1 + look->beat));
    runSeconds(0.5);
    EXPECT_NEAR(scale(), 2, 0.01F);
}

TEST_F(Kit, AWordInTheMiddleOfTheClockStandsBigAndWholeAWhileThenStepsBack) {
    Node& node = root.child("Clock");
    const Ref<ClockLook> look = node.add<ClockLook>();
    look->clock = node.add<WorldText>("GOLDEN GOAL");
    look->smallScale = 0.5F;
    look->bigScale = 2;

    // Just short of the announcement's end the word must still be big and opaque. The next wait
    // ends 1.3 seconds after it, when the word has become small and faint though it never left the
    // middle.
    runSeconds(look->announceSeconds - 0.2F);
    EXPECT_FLOAT_EQ(node.localScale().x, 2);
    EXPECT_FLOAT_EQ(look->clock->color().a, 1);
    runSeconds(1.5);
    EXPECT_NEAR(node.localScale().x, 0.5F, 0.01F);
    EXPECT_NEAR(look->clock->color().a, look->faintWord, 0.01F);
}

/// A piece whose feelings the test sets.
struct MoodyPiece : BoardPieceLook {
    Mood mood;

protected:
    // Read anew at each call, so a test changes the piece's feelings by assigning to the field.
    std::optional<Mood> feel() override { return mood; }
};

TEST_F(Kit, ABoardPieceWatchesThePlayWithItsOwnFaceAndLiftsWhilePickedOrGliding) {
    Node& piece = root.child("Piece");
    const Ref<MoodyPiece> look = piece.add<MoodyPiece>();
    look->body = piece.child("Body");
    // Upside down, as a face turned to blue is.
    look->face = look->body->child("Face").turned(180);
    look->eyes = look->face->child("Eyes");
    look->pupils = look->eyes->child("Pupils");
    look->mouth = look->face->child("Mouth").add<SpriteRenderer>();
    look->dust = particles(piece.child("Dust"), 0, {.burst = 1});
    Node& star = root.child("Star").at({0, 3, 0});
    const auto size = [&] { return look->body->localScale().x; };

    // The star is above the piece, but the face is upside down, so in the eyes' own frame the
    // pupils must move down by their full reach.
    look->mood = {.star = &star};
    runSeconds(0.2);
    EXPECT_TRUE(isNear(look->pupils->localPosition(), {0, -look->pupilReach, 0}));
    EXPECT_FLOAT_EQ(size(), 1);

    // Without a star to watch, the pupils must return to the centre while the body lifts.
    look->mood = {.isPicked = true};
    runSeconds(0.5);
    EXPECT_EQ(look->pupils->localPosition(), Vec3::zero());
    EXPECT_FLOAT_EQ(size(), look->liftedScale);
    EXPECT_LT(look->body->localPosition().z, 0);

    look->mood = {};
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(size(), 1);
    // The piece is moved by hand and not picked, so the motion between frames alone has to keep it
    // lifted.
    for (const float x : {0.1F, 0.2F, 0.3F}) {
        piece.setPosition({x, 0, 0});
        runFrames();
        EXPECT_GT(size(), 1);
    }
    // The dust belongs to the landing: none while the piece still moved in the last frame, then a
    // puff on the first frame in which it stays put.
    EXPECT_FALSE(look->dust->isPlaying());
    runFrames();
    EXPECT_TRUE(look->dust->isPlaying());
}

}  // namespace
}  // namespace brenvale
