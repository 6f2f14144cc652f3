/*
 * Checks the layout components on small scenes: a test sets up nodes, sets the component's fields,
 * lets it act through frames, direct calls or enabling, and reads back a camera size, pose, colour
 * or sprite. Where the screen matters, its size is set before the frames run, since the expected
 * numbers follow from its aspect ratio. Tests with several phases keep the same node, so later
 * expectations build on the state that earlier ones left.
 */
#include "VelmoFramework/Scripts/interface/AspectRatioFitter3D.h"
#include "VelmoFramework/Scripts/interface/AspectRatioScala.h"
#include "VelmoFramework/Scripts/interface/CopiaAttributi.h"
#include "VelmoFramework/Scripts/interface/RandomSpriteCasuale.h"
#include "VelmoFramework/Scripts/interface/ScalaInBaseAdAltezza.h"
#include "VelmoFramework/Scripts/interface/SpriteGroup.h"
#include "VelmoFramework/Scripts/interface/SpriteStretcher.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

using LayoutTest = DrawingTest;

// The area reaches 5 units from its centre. In landscape the height is the tight side, so the size
// is 5; in portrait the width is, and the size grows to 5 * 1920 / 1080 = 8.889.
TEST_F(LayoutTest, TheFitterKeepsTheSpriteInViewOnAnyScreen) {
    Node& area = addSquare(makeNode("Area").scaled(5), Color::white()).node();
    area.add<AspectRatioFitter3D>()->onUpdate = true;
    Screen::setSize(1080, 1920);
    runFrames();
    EXPECT_NEAR(camera->orthographicSize(), 8.889, 0.001);
    Screen::setSize(1920, 1080);
    runFrames();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

TEST_F(LayoutTest, TheQuadFillsTheViewFromItsFirstScaling) {
    Screen::setSize(1920, 1080);
    camera->setPerspective(60);
    Node& quad = camera->node().child("Quad");
    const Ref<AspectRatioScala> scala = quad.add<AspectRatioScala>();
    // Called before any frame has run, so the frames below must leave the same result. At distance
    // 0.301 with a 60 degree view, half the height is 0.301 * tan(30°) = 0.1738, and half the
    // width is 16/9 of that, 0.309.
    scala->Scala();
    EXPECT_TRUE(isNear(quad.localScale(), {0.309F, 0.1738F, 0.1738F}));
    EXPECT_TRUE(isNear(quad.localPosition(), {0, 0, 0.301F}));
    runFrames();

    // At 90 degrees tan(45°) is 1, so the scale equals the distance, and the square ratio keeps x
    // the same on a portrait screen.
    scala->rapportoQuadrato = true;
    camera->setFieldOfView(90);
    Screen::setSize(1080, 1920);
    runFrames();
    EXPECT_TRUE(isNear(quad.localScale(), Vec3::one() * 0.301F));
}

TEST_F(LayoutTest, HeightSetsTheScaleInsideAnIntervalOnly) {
    Node& node = makeNode("Ball");
    std::vector<float> places;
    node.add<ScalaInBaseAdAltezza>()->intervalli[0].eventoOnUpdate.bind(
        [&](float t) { places.push_back(t); });
    // Height 12 comes straight after 5 on purpose: the scale has to stay at 1.5, where clamping to
    // the interval's end would give 2. The event is silent there too, so only 0.5 and 1 are
    // recorded.
    for (const auto& [height, scale] : {std::pair{5.0F, 1.5F}, {12.0F, 1.5F}, {10.0F, 2.0F}}) {
        node.at({0, height, 0});
        runFrames();
        EXPECT_TRUE(isNear(node.localScale(), Vec3::one() * scale)) << height;
    }
    EXPECT_EQ(places, (std::vector{0.5F, 1.0F}));
}

TEST_F(LayoutTest, AttributesAreCopiedAtOnceOrEased) {
    Node& node = makeNode("Follower");
    const Ref<CopiaAttributi> copia = node.add<CopiaAttributi>();
    runFrames();
    copia->target = makeNode("Target").at({1, 0, 0}).turned(30).scaled(2);
    copia->offsetPosizione = {0, 1, 0};
    runFrames();
    EXPECT_TRUE(isNear(node.position(), {1, 1, 0}));
    EXPECT_TRUE(isNear(node.localScale(), {2, 2, 2}));
    EXPECT_EQ(node.rotation(), copia->target->rotation());

    // With the time scale at 0, only real time can move the node. It covers a part of the way, 1
    // of the 12 units from x = 1 to x = 13, instead of jumping.
    copia->lerpaPosizione = copia->timeIndipendent = true;
    copia->target->at({13, 0, 0});
    Time::setScale(0);
    runFrames();
    EXPECT_TRUE(isNear(node.position(), {2, 1, 0}));
}

TEST_F(LayoutTest, AGroupFadesTintsAndRestoresItsSprites) {
    Ref<SpriteRenderer> red;
    const Ref<SpriteGroup> group = build([&](Node& node) {
                                       // This child is destroyed before the group is added, so the
                                       // group has to cope with a sprite that has gone.
                                       addSquare(node.child("Gone"), Color::blue()).node().destroy();
                                       red = addSquare(node.child("Red"), Color::red());
                                       node.add<SpriteGroup>();
                                   }).get<SpriteGroup>();
    runFrames();
    group->SetAlfa(0.4F);
    EXPECT_EQ(red->color(), Color::red().withAlpha(0.4F));
    EXPECT_EQ(group->colore.a, 0.4F);
    group->SetColore(Color::green());
    EXPECT_EQ(red->color(), Color::green());
    group->ReimpostaValoriIniziali();
    EXPECT_EQ(red->color(), Color::red());
}

TEST_F(LayoutTest, TheStretcherSetsTheWidthAlone) {
    SpriteRenderer& sprite = addSquare(makeNode("Chain"), Color::white());
    const Ref<SpriteStretcher> stretcher = sprite.node().add<SpriteStretcher>();
    stretcher->vincoloA = makeNode("A");
    stretcher->vincoloB = makeNode("B").at({0, 4, 0});
    stretcher->offset = 0.5F;
    runFrames();
    // The markers are 4 apart and the offset takes off 0.5, which leaves a width of 3.5. The
    // height stays 2.
    EXPECT_TRUE(isNear(sprite.size(), {3.5F, 2, 0}));
}

TEST_F(LayoutTest, SpritesCycleAtEachEnabling) {
    // The node starts hidden so that the first enabling happens after the fields are set.
    SpriteRenderer& sprite = addSquare(makeNode("Face").hidden(), Color::white());
    const Ref<RandomSpriteCasuale> random = sprite.node().add<RandomSpriteCasuale>();
    random->listaSprite = {cells("a", 1, {Color::red()}), cells("b", 1, {Color::blue()}), square};
    random->onEnabled = random->specificaInizio = random->ciclo = true;
    random->indiceIniziale = 2;
    for (const std::size_t index : {2U, 0U, 1U, 2U}) {
        sprite.node().setActive(true);
        EXPECT_EQ(sprite.sprite(), random->listaSprite[index]);
        sprite.node().setActive(false);
    }
    // Two more steps of the cycle from index 2 would end at 1; the expected 2 is the specified
    // start index.
    random->onStart = true;
    sprite.node().setActive(true);
    random->OnStart();
    EXPECT_EQ(random->indiceAttuale(), 2);
}

}  // namespace
}  // namespace brenvale
