/*
 * Checks the meshes that MeshBuilder makes and how MeshRenderer draws them. The first test works
 * on geometry alone, through signed volume and edge flags. The others build nodes on the
 * DrawingTest fixture, call draw() and then sample the resulting picture by world position or by
 * pixel. A change to a node, material or setting shows only after another draw(), so tests that
 * compare states draw once for each.
 */
#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

using MeshTest = DrawingTest;

/// Positive only if the triangles face outward.
float volumeOf(const Mesh& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // mesh the origin's place cancels out, and reversed winding turns the sum negative.
    float volume = 0;
    for (const MeshTriangle& triangle : mesh.triangles()) {
        const auto corner = [&](std::size_t i) { return mesh.vertices()[triangle.corners[i]].position; };
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedFaceOutwardAndFoldOnlyAtTheirEdges) {
    // Volumes follow from the shapes: the L has an area of 3 and a depth of 2, so 6, and its 6
    // corners give 6 edges on each cap and 6 between them, so 18 folds. The mirrored copy has a
    // scale of -2, so its volume is 2 only if merging turns the winding back; otherwise it would
    // be -2.
    const struct {
        const char* name;
        MeshBuilder shape;
        float volume;
        int folds;
    } cases[] = {
        {"box", MeshBuilder().box({1, 2, 3}), 6, 12},
        {"rounded box", MeshBuilder().roundedBox({2, 2, 2}, 0.5f), 6.88f, 0},
        {"sphere", MeshBuilder().sphere(1), 4.19f, 0},
        {"cylinder", MeshBuilder().cylinder(1, 2), 6.28f, 2 * MeshBuilder::kSegments},
        {"cone", MeshBuilder().cone(1, 3), 3.14f, MeshBuilder::kSegments},
        {"torus", MeshBuilder().torus(2, 0.5f), 9.5f, 0},
        {"clockwise L", MeshBuilder().extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6, 18},
        {"mirrored copy",
         MeshBuilder()
             .at({5, 0, 0}, Quat::fromEuler(10, 20, 30), {-2, 1, 1})
             .merge(*MeshBuilder().box({1, 1, 1}).build()),
         2, 12},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto mesh = each.shape.build();
        // Round shapes are made of flat facets and miss the ideal volume slightly, hence the 3%
        // margin.
        EXPECT_NEAR(volumeOf(*mesh), each.volume, each.volume * 0.03f);
        EXPECT_TRUE(std::ranges::none_of(mesh->edges(), &Mesh::Edge::isOpen));
        EXPECT_EQ(std::ranges::count(mesh->edges(), true, &Mesh::Edge::sharp), each.folds);
    }
}

TEST_F(MeshTest, HidesSpritesBehindItWhateverTheirOrderUnlessItIsTranslucent) {
    const auto material = Material::unlit(Color::red());
    makeNode("Box").add<MeshRenderer>(MeshBuilder().box({8, 4, 2}).build(), material);
    // The box spans z from -1 to 1. This square lies behind it with a higher order, the next on
    // its near face with a lower one, so sorting by order alone would fail both checks.
    addSquare(makeNode("Behind").at({-2, 0, 3}), Color::blue()).setOrder(10);
    addSquare(makeNode("On its face").at({2, 0, -1}), Color::green()).setOrder(-10);
    draw();
    EXPECT_TRUE(looksLike(seenAt({-2, 0}), Color::red()));
    EXPECT_TRUE(looksLike(seenAt({2, 0}), Color::green()));

    // The renderer shares this material, so the box changes without being touched. It no longer
    // hides the blue square, whose order draws it on top, and over white its half-transparent red
    // gives {1, 0.5, 0.5}.
    material->setColor(Color::red().withAlpha(0.5f));
    draw();
    EXPECT_TRUE(looksLike(seenAt({-2, 0}), Color::blue()));
    EXPECT_TRUE(looksLike(seenAt({0, 0}), {1, 0.5f, 0.5f}));
}

TEST_F(MeshTest, IsLitInBandsFromTheUpperLeftEvenWhenMirrored) {
    constexpr Color kColor = Color::hex(0x58B368);
    // The negative x scale mirrors the ball; normals that were mirrored wrongly would swap the
    // bright and dark sides sampled below.
    makeNode("Ball").scaled({-4, 4, 4}).add<MeshRenderer>(MeshBuilder().color(kColor).sphere(1).build());
    draw();
    EXPECT_TRUE(looksLike(seenAt({0, 0}), kColor));
    EXPECT_LT(seenAt({2.4f, -2.4f}).g, seenAt({0, 0}).g - 20);
    EXPECT_GT(seenAt({-1.5f, 1.8f}).g, seenAt({0, 0}).g + 20);
}

TEST_F(MeshTest, TheOutlineWeighsTheSameNearAndFar) {
    const auto material = Material::unlit();
    material->outlineWidth = 4 * 1920 / 200.0f;
    camera->setPerspective(60);
    Node& box = makeNode("Box").add<MeshRenderer>(MeshBuilder().box({1, 1, 1}).build(), material)->node();
    for (const float distance : {1.0f, 5.0f}) {
        // Distance and size grow together, from 10 away at scale 3 to 50 away at scale 15, so the
        // box looks equally large both times and only a change in the outline could alter the
        // count.
        box.at({0, 0, 10 * distance - 10}).scaled(3 * distance);
        draw();
        float inked = 0;
        // A white pixel adds 0, a fully inked one 1 and a blended one its share, so the sum is the
        // outline's width in pixels even where its edges are smoothed.
        for (int x = 0; x < 50; ++x) inked += (1 - picture.at(x, 100).toColor().r) / (1 - Material::kInk.r);
        EXPECT_NEAR(inked, 4, 0.3f);
    }
}

TEST_F(MeshTest, SlantedEdgesAreSmoothOverASpriteWithOrWithoutMultisampling) {
    addSquare(makeNode("Backdrop").at({0, 0, 5}).scaled(20), Color::white());
    makeNode("Box").turned(10).add<MeshRenderer>(MeshBuilder().box({6, 6, 1}).build(),
                                                 Material::unlit(Color::black()));
    for (const int samples : {1, 4}) {
        RenderSettings::setMultisampling(samples);
        draw();
        // Black on white gives greys only where an edge is blended; the limits leave out pixels
        // that are nearly black or white.
        const auto isGrey = [](Color32 pixel) { return pixel.r > 40 && pixel.r < 215; };
        EXPECT_GT(std::ranges::count_if(picture.pixels, isGrey), 120) << samples;
    }
}

TEST_F(MeshTest, TheBlendShapeMovesItByItsWeightAndItsPictureStandsUpright) {
    const auto material = Material::unlit();
    material->sprite = cells("quarters", 2, {Color::red(), Color::green(), Color::blue(), Color::black()});
    // The shape lifts the sheet by 8, and a weight of 50 applies half of that. The sheet then
    // spans y from 3 to 5, which puts the red first cell at the upper left and leaves the origin
    // empty.
    const auto sheet = MeshBuilder().quad({2, 2}).blendShape([](Vec3 p) { return p + Vec3{0, 8}; }).build();
    makeNode("Sheet").add<MeshRenderer>(sheet, material)->setBlendWeight(50);
    draw();
    EXPECT_TRUE(looksLike(seenAt({-0.5f, 4.5f}), Color::red()));
    EXPECT_TRUE(looksLike(seenAt({0, 0}), Color::white()));
}

}  // namespace
}  // namespace brenvale
