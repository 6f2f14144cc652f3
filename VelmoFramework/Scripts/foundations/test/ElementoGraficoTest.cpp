/*
 * Checks that one wrapper can read and write the colour of different kinds of graphic, and that
 * the colour helpers for materials and plain colours agree with it. The wrapper tests build nodes
 * in a test world, change colour through the wrapper, then read the wrapped component or material
 * directly to see what was really written. Fallback values and logged warnings are checked
 * together, since a missing graphic is not an exception here.
 */
#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/foundations/ElementoGrafico.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using ElementoGraficoTest = WorldTest;

// The Image is added first, yet the AlphaGroup is the one wrapped, so the choice follows the kind
// of component and not the order of adding. A group has only an alpha: the red is dropped and the
// colour reads back as white at 0.5.
TEST_F(ElementoGraficoTest, WrapsOnlyTheFirstKindOfGraphic) {
    Node& panel = makeNode("Panel");
    const Ref<Image> image = panel.add<Image>(Color::blue());
    panel.add<AlphaGroup>();
    const ElementoGrafico group(panel);
    group.SetColore({1, 0, 0, 0.5F});
    EXPECT_EQ(group.colore(), Color(1, 1, 1, 0.5F));
    EXPECT_EQ(image->color(), Color::blue());

    const Ref<SpriteRenderer> sprite = makeNode("Sprite").add<SpriteRenderer>()->setColor(Color::red());
    const ElementoGrafico wrapped(sprite->node());
    wrapped.SetAlpha(0.25F);
    EXPECT_FALSE(wrapped.IsRenderer());
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.25F));

    // Running the frames lets the destruction take effect. Writing through the wrapper then does
    // nothing, and reading falls back to white.
    sprite->destroy();
    runFrames();
    wrapped.SetAlpha(0);
    EXPECT_EQ(wrapped.colore(), Color::white());
}

// Both nodes share a name, so a count of one proves that the second wrapper stayed quiet. The
// fallbacks differ: GetColore gives white, GetColori a single clear colour.
TEST_F(ElementoGraficoTest, ANodeWithoutGraphicsWarnsUnlessToldNotTo) {
    const ElementoGrafico none(makeNode("Bare"));
    const ElementoGrafico quiet(makeNode("Bare"), true);
    EXPECT_EQ(takeWarnings("ELEMENTO GRAFICO: Non trovo un elemento grafico sull'oggetto! Bare"), 1);
    EXPECT_FALSE(none.HasOggetto() || quiet.HasOggetto());
    EXPECT_EQ(none.GetColore(), Color::white());
    EXPECT_EQ(none.GetColori(), std::vector{Color::clear()});
}

// Had the first write reached the shared material, it would now be green; it keeps its red and
// takes only the alpha that the second wrapper wrote with false.
TEST_F(ElementoGraficoTest, ARendererChangesItsOwnMaterialsUnlessAskedToShare) {
    const auto shared = Material::unlit(Color::red());
    const ElementoGrafico first(makeNode("First").add<MeshRenderer>(nullptr, shared));
    const ElementoGrafico second(makeNode("Second").add<MeshRenderer>(nullptr, shared));
    first.SetColore(Color::green());
    second.SetAlpha(0.5F, false);
    EXPECT_EQ(first.GetColori(), std::vector{Color::green()});
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 0.5F));
}

TEST_F(ElementoGraficoTest, MaterialsReadTheFirstCommonNameAndWriteThemAll) {
    Material material;
    material.setColor(Color::red()).setColor("_TintColor", Color::green());
    VelmoFramework::SetAlpha(material, 0.5F);
    EXPECT_EQ(VelmoFramework::GetColore(material), Color(1, 0, 0, 0.5F));
    EXPECT_EQ(VelmoFramework::GetColore(material, "_TintColor"), Color(0, 1, 0, 0.5F));
    VelmoFramework::SetColore(material, Color::blue());
    EXPECT_EQ(material.color("_TintColor"), Color::blue());

    // The property does not exist and is not created: a stored clear colour would read back as
    // alpha 0, not 1.
    VelmoFramework::SetColore(material, Color::clear(), "_Glow");
    EXPECT_EQ(VelmoFramework::GetAlpha(material, "_Glow"), 1);
    EXPECT_EQ(takeWarnings("GetAlpha: Non trovo proprietà sul material: _Glow"), 1);
}

TEST(ColoriTest, ComparesInclusivelyAndTruncatesToBytes) {
    const Color other{0.75F, 0.5F, 0.5F, 0};
    EXPECT_TRUE(VelmoFramework::IsUguale(Color::grey(), other, 0.25F));
    EXPECT_FALSE(VelmoFramework::IsUguale(Color::grey(), other, 0.25F, true));
    EXPECT_FALSE(VelmoFramework::IsUguale(Color::grey(), other, 0.2F));
    // In floats 0.6 - 0.5 comes out slightly above 0.1, so the inclusive comparison has to bear
    // rounding.
    EXPECT_TRUE(VelmoFramework::IsUguale({0.6F, 0.5F, 0.5F, 1}, Color::grey(), 0.1F));
    EXPECT_TRUE(VelmoFramework::IsUguale(Color::grey(), other, -0.25F));
    EXPECT_EQ(VelmoFramework::CambiaLuminosita({0.5F, 0.4F, 1, 0.3F}, 0.8F), Color(0.4F, 0.32F, 0.8F, 0.3F));
    // Channels are clamped first and then truncated: 0.5 * 255 is 127.5 and becomes 127, while 2
    // becomes 255 and -1 becomes 0.
    EXPECT_EQ(VelmoFramework::ToColor32({2, 0.5F, -1, 1}), (Color32{255, 127, 0, 255}));
}

}  // namespace
}  // namespace brenvale
