/*
 * Checks the preset easing curves at one point, with and without a running tween engine, and the
 * polyline that BezierRenderer samples from a path tied to nodes.
 */
#include "VelmoFramework/Scripts/tween/BezierRenderer.h"
#include "VelmoFramework/Scripts/tween/ParametriAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using EasingTest = WorldTest;

TEST_F(EasingTest, TheCurvesHaveTheirShapesWithAndWithoutTheEngine) {
    // A quarter tells mirrored shapes apart, which the middle would not: Smooth gives 3/16 - 2/64
    // = 0.15625.
    const std::pair<Curve (*)(), float> atAQuarter[] = {
        {CurvaAnimazione::Lineare, 0.25F},       {CurvaAnimazione::LineareInversa, 0.75F},
        {CurvaAnimazione::Smooth, 0.15625F},     {CurvaAnimazione::Esponenziale, 0.0625F},
        {CurvaAnimazione::Logaritmica, 0.4375F}, {CurvaAnimazione::LogaritmicaInversa, 0.9375F},
        {CurvaAnimazione::BackOut, 0.5242F},     {CurvaAnimazione::BackIn, -0.1977F},
        {CurvaAnimazione::Pulse, 0.675F}};
    for (const bool withEngine : {false, true}) {
        if (withEngine) VelmoTween::Instance()->Crea();
        for (const auto& [curve, value] : atAQuarter) EXPECT_NEAR(curve().evaluate(0.25F), value, 1e-3);
        // A type value without a curve of its own must fall back to Smooth.
        EXPECT_EQ(CurvaAnimazione::TipoCurva(static_cast<TipoCurvaAnimazione>(9)), CurvaAnimazione::Smooth());
        EXPECT_EQ(VelmoTween::IsCreato(), withEngine);
    }
    // Equal addresses mean that repeated calls share one set of keys.
    EXPECT_EQ(CurvaAnimazione::Pulse().keys().data(), CurvaAnimazione::Pulse().keys().data());
    EXPECT_EQ(ParametriAnimazione(0.1F, 0.3F).curva, CurvaAnimazione::Smooth());
}

TEST_F(EasingTest, ADrawnPathFollowsItsNodesAndStopsOneSampleShort) {
    Node& rope = makeNode("Rope");
    Node& end = rope.child("End").at({3, 0});
    const Ref<BezierRenderer> bezier = rope.add<BezierRenderer>();
    bezier->lineRenderer = rope.add<LineRenderer>();
    bezier->risoluzioneLinea = 4;
    bezier->curva = CurvaBezier(rope, rope.child("A").at({1, 0}), rope.child("B").at({2, 0}), end);
    runFrames();
    ASSERT_EQ(bezier->lineRenderer->pointCount(), 4);
    // Four samples lie at 0, 0.25, 0.5 and 0.75, so the last is at 3 * 0.75 = 2.25, short of the
    // end node.
    EXPECT_TRUE(isNear(bezier->lineRenderer->point(3), {2.25F, 0}));
    end.at({3, 8});
    runFrames();
    // At 0.5 the end point weighs 1/8, so its new y of 8 adds 1.
    EXPECT_TRUE(isNear(bezier->lineRenderer->point(2), {1.5F, 1}));
}

}  // namespace
}  // namespace brenvale
