/*
 * Checks visual effects by posing their nodes, running a few frames and comparing the resulting
 * points, poses, colours and orders with values worked out by hand. It covers a rope, two kinds of
 * shadow, motion blur, a breaking object and a frame rate counter. Effects that follow a target
 * are read only after a frame has run, while breaking an object takes effect within the call.
 */
#include "VelmoFramework/Scripts/interface/Corda.h"
#include "VelmoFramework/Scripts/interface/FpsCounter.h"
#include "VelmoFramework/Scripts/interface/OmbraDeformabile.h"
#include "VelmoFramework/Scripts/interface/OmbraLineRenderer.h"
#include "VelmoFramework/Scripts/interface/RompiMesh.h"
#include "VelmoFramework/Scripts/interface/SpriteMotionBlur.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, TheRopeWavesWhileSlackAndEndsOneStepShort) {
    Node& node = makeNode("Rope");
    const Ref<Corda> corda = node.add<Corda>();
    const Ref<LineRenderer> line = corda->lineRenderer = node.add<LineRenderer>();
    corda->risoluzione = 4;
    corda->offsetGuardaTelecamera = true;
    corda->telecamera = camera->node();
    corda->direzioneCordaTransform = node.child("Direction");
    corda->puntoIniziale = node;
    corda->puntoFinale = node.child("End");
    for (const auto& [length, crest] : {std::pair{10.0F, 0.0F}, {2.5F, 0.5F}, {0.0F, 1.0F}}) {
        corda->puntoFinale->at({length, 0, 0});
        runFrames();
        // Points lie at quarters of the length, on opposite sides of the line. At length 2.5,
        // point 1 is at x = 0.625 and y = -0.5, and point 3 at x = 1.875 and y = 0.5. At length 10
        // the rope is taut and flat.
        EXPECT_TRUE(isNear(line->point(1), {length / 4, -crest, 0})) << length;
        EXPECT_TRUE(isNear(line->point(3), {length * 3 / 4, crest, 0})) << length;
    }
    // Both ends are at the origin after the last case, yet the length is 1 because the rope still
    // waves.
    EXPECT_NEAR(corda->lunghezzaCorda(), 1, 1e-5);
}

TEST_F(EffectsTest, TheShadowShrinksAndDriftsAsItsTargetRises) {
    Node& node = makeNode("Shadow");
    const Ref<OmbraDeformabile> ombra = node.add<OmbraDeformabile>();
    ombra->target = makeNode("Pin").turned(40);
    ombra->offset = {1, 0, 0};
    ombra->scalaInBaseAdAltezza = ombra->allontanaInBaseAdAltezza = true;
    ombra->impostazioniAllontanamento.fattoreAllontamento = 1;
    for (const auto& [height, scale, x] :
         {std::array{0.0F, 1.0F, 1.0F}, {2.5F, 0.75F, 1.5F}, {10.0F, 0.5F, 3.0F}}) {
        ombra->target->at({0, height, 7});
        runFrames();
        // The drift grows evenly from the offset of 1, by 0.5 at height 2.5 and by 2 at height 10.
        // The scale levels off instead: it loses 0.25 at 2.5 and only 0.5 at 10.
        EXPECT_TRUE(isNear(node.position(), {x, 0, 7}));
        EXPECT_TRUE(isNear(ombra->ombra->localScale(), Vec3::one() * scale));
    }
    EXPECT_EQ(ombra->ombra->rotation(), ombra->target->rotation());
    EXPECT_NEAR(ombra->ombra->toWorld({1, 1, 1}).y, 0, 1e-5) << "it stays flat however it is turned";
    ombra->target->setActive(false);
    runFrames();
    EXPECT_FALSE(ombra->ombraMesh->isEnabled());
}

TEST_F(EffectsTest, ALineShadowIsShiftedOrFlattened) {
    const Ref<LineRenderer> line = makeNode("Shadow").add<LineRenderer>();
    const Ref<OmbraLineRenderer> ombra = line->node().add<OmbraLineRenderer>();
    ombra->target = makeNode("Line").add<LineRenderer>()->setPoints({{1, 2, 3}});
    ombra->offset = {1, 0, 0};
    runFrames();
    EXPECT_TRUE(isNear(line->point(0), {2, 2, 3}));
    ombra->modalita = OmbraLineRenderer::ModalitaOmbra::Override;
    // Override fixes y at -1 and leaves x and z as they are in the target; the offset no longer
    // applies, so x stays 4 and does not become 5.
    ombra->overrideY = {true, -1};
    ombra->target->setPoints({{1, 2, 3}, {4, 5, 6}});
    runFrames();
    EXPECT_TRUE(isNear(line->point(1), {4, -1, 6}));
}

TEST_F(EffectsTest, BlurCopiesSpanTheLastMoveAndAreNotNeeded) {
    Node& root = makeNode("Root");
    Node& ball = addSquare(root.child("Ball"), Color::red()).node();
    const Ref<SpriteMotionBlur> blur = ball.add<SpriteMotionBlur>();
    const auto sample = [] { runFrames(2, 0.0625); };
    // Called before any frame has run, these two must have no effect: the copies still start
    // hidden at the origin.
    blur->AggiornaColori();
    blur->ImpostaPosizioneSamples({9, 9, 9});
    sample();
    const auto copies = root.find("Ball_MotionBlur")->getAllBelow<SpriteRenderer>();
    ASSERT_EQ(copies.size(), 5U);
    EXPECT_FALSE(copies[0]->isEnabled());
    EXPECT_TRUE(isNear(copies[0]->node().position(), {}));

    ball.at({5, 0, 0});
    sample();
    EXPECT_TRUE(copies[1]->isEnabled());
    // The ball moved from 0 to 5 and the five copies are spread over that stretch, which puts copy
    // 1 at two fifths of it.
    EXPECT_TRUE(isNear(copies[1]->node().position(), {2, 0, 0}));
    EXPECT_EQ(copies[1]->color(), Color::red().withAlpha(0.2F));
    EXPECT_EQ(copies[1]->order(), 4);

    blur->disegnaSopra = false;
    // Moves the samples along with the ball, so the jump to y = 8 leaves no trail behind.
    blur->ImpostaPosizioneSamples(ball.at({0, 8, 0}).position());
    sample();
    EXPECT_TRUE(isNear(copies[1]->node().position(), {0, 8, 0}));
    // Drawing underneath changes the opacity as well as the order: the same copy goes from 0.2 to
    // 0.4.
    EXPECT_EQ(copies[1]->color(), Color::red().withAlpha(0.4F));
    EXPECT_EQ(copies[1]->order(), -2);

    blur->DistruggiSamples();
    sample();
    // Enabling the ball again must not bring the copies back, so the ball ends as the only child
    // of the root.
    ball.setActive(false);
    ball.setActive(true);
    blur->DisattivaSamples();
    sample();
    EXPECT_EQ(root.childCount(), 1);
}

TEST_F(EffectsTest, PiecesTakeOverThePoseAndMotion) {
    Node& vase = makeNode("Vase");
    vase.child("Whole").at({1, 2, 3}).add<Body3D>()->setVelocity({4, 0, 0}).setAngularVelocity({0, 90, 0});
    Node& broken = vase.child("Broken").hidden();
    const Ref<Body3D> piece = broken.child("Piece").add<Body3D>();
    // Has no body, unlike the piece: it must not stop the break, and one warning is expected.
    broken.child("Dust");
    const Ref<RompiMesh> rompi = vase.add<RompiMesh>();
    rompi->PrendiReferences();
    EXPECT_EQ(takeWarnings("rigidbody"), 1);
    rompi->Rompi();
    EXPECT_TRUE(broken.isActive() && !rompi->oggettoIntegro->isActive());
    // The piece was created at the origin, so this pose can only come from the whole object.
    EXPECT_TRUE(isNear(piece->position(), {1, 2, 3}));
    EXPECT_TRUE(isNear(piece->velocity(), {4, 0, 0}));
    EXPECT_TRUE(isNear(piece->angularVelocity(), {0, 90, 0}));
}

TEST_F(EffectsTest, TheFrameRateIsRoundedToTensAndDrawnInTheCorner) {
    const Ref<FpsCounter> counter = makeNode("Fps").add<FpsCounter>();
    std::string text;
    counter->eventoAggiornaScritta.bind([&](const std::string& shown) { text = shown; });
    for (const auto& [rate, shown] : {std::pair{68.5, "70"}, {74.5, "75"}, {40.5, "40"}}) {
        // A hundred frames last between 1.3 and 2.5 s at these rates, enough for the text to leave
        // the previous rate behind.
        runFrames(100, 1 / rate);
        EXPECT_EQ(text, shown);
    }
    // The rate itself is not rounded as coarsely as the text, which shows 40 here.
    EXPECT_EQ(counter->fps(), 41);
    EXPECT_EQ(counter->stringaMillisecondi(), "24 ms");

    Screen::setSize(270, 480);
    camera->setBackground(Color::blue());
    draw();
    // Index of the first white pixel, which the checks below split into row and column. With no
    // white at all it is the pixel count, which gives row 480 and fails the first check.
    const auto lit =
        std::ranges::find(picture.pixels, Color32::from(Color::white())) - picture.pixels.begin();
    EXPECT_LT(lit / picture.width, 20);
    EXPECT_LT(lit % picture.width, 40);
}

}  // namespace
}  // namespace brenvale
