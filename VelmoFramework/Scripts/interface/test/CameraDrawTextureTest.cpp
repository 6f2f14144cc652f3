/*
 * Paints with a camera whose picture is kept from frame to frame, then measures how much of it has
 * a given colour. The tests move a square brush in front of the painter camera and read the shares
 * back, check the texture sizes announced by the initialization event, and check which textures
 * outlive the component.
 */
#include "VelmoFramework/Scripts/interface/CameraDrawTexture.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

struct CameraDrawTextureTest : DrawingTest {
    /// Sees the square from -5 to 5.
    Ref<Camera> painter = makeNode("Painter").at({0, 0, -10}).add<Camera>();
    // Declared after `painter`, because members are initialized in order and this one needs the
    // camera's node.
    Ref<CameraDrawTexture> tela = painter->node().add<CameraDrawTexture>();

    CameraDrawTextureTest() { painter->setBackground(Color::clear()); }
};

TEST_F(CameraDrawTextureTest, PaintStaysUntilItIsCoveredOrWiped) {
    constexpr Color kRed = Color::hex(0xF0644E);
    tela->Resetta();
    EXPECT_EQ(tela->PercentualeColore(kRed), 0);
    runFrames(3);
    SpriteRenderer& brush = addSquare(makeNode("Brush").scaled(5), kRed);
    runFrames(2);
    EXPECT_EQ(tela->PercentualeColore(kRed), 1);

    // The brush fills the view at x = 0, so at x = 5 its left edge is at 0 and only the right half
    // turns white. The left half stays red.
    brush.setColor(Color::white()).node().at({5, 0, 0});
    runFrames(2);
    brush.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(tela->PercentualeColore(kRed), 0.5F);
    EXPECT_EQ(tela->PercentualeColore(Color::white().withAlpha(0)), 0.5F);
    // Alpha counts only when the last argument is true; the same colour matched half the picture
    // just above.
    EXPECT_EQ(tela->PercentualeColore(Color::white().withAlpha(0), 0.1F, true), 0);
    const Color mean = lerp(kRed, Color::white(), 0.5F);
    EXPECT_EQ(tela->PercentualeCanaleRGBA(), mean);
    EXPECT_NEAR(tela->PercentualeNero(), (mean.r + mean.g + mean.b) / 3, 1e-5);

    tela->Resetta();
    EXPECT_EQ(tela->PercentualeCanaleRGBA(), Color::clear());
}

TEST_F(CameraDrawTextureTest, TheTexturesFitTheScreenOrTheCamera) {
    std::pair<int, int> size;
    tela->eventoInizializzato.bind(
        [&](const std::shared_ptr<RenderTexture>& output) { size = {output->width(), output->height()}; });
    Screen::setSize(1920, 1080);
    tela->Inizializza();
    EXPECT_EQ(size, std::pair(1024, 1024));
    // Shrunk to fit the screen with its shape kept: 1920 / 4096 = 0.46875, and 2048 * 0.46875 =
    // 960.
    tela->Inizializza(4096, 2048);
    EXPECT_EQ(size, std::pair(1920, 960));

    Screen::setSize(1000, 2000);
    tela->autoResize = true;
    tela->quadTela = makeNode("Quad").scaled(4);
    tela->Inizializza();
    EXPECT_EQ(size, std::pair(512, 1024));
    EXPECT_TRUE(isNear(tela->quadTela->localScale(), {2, 4, 1}));
}

TEST_F(CameraDrawTextureTest, DestructionFreesOnlyTheTexturesThatItMade) {
    const auto material = Material::unlit();
    for (const bool made : {true, false}) {
        tela = painter->node().require<CameraDrawTexture>();
        tela->materialeSuCuiDisegnare = material;
        tela->creaAtRuntime = made;
        if (!made) painter->setTarget(std::make_shared<RenderTexture>(8, 8));
        runFrames(2);
        // Weak pointers, so that the test itself keeps neither texture alive.
        const std::weak_ptr<Texture> seen = material->texture(CameraDrawTexture::kTextureCamera);
        const std::weak_ptr<Texture> output = material->texture(CameraDrawTexture::kTextureOutput);
        // Without this, a texture that never existed would pass for one that was freed.
        ASSERT_FALSE(seen.expired() || output.expired());
        tela->destroy();
        runFrames();
        EXPECT_TRUE(output.expired());
        EXPECT_EQ(seen.expired(), made);
        EXPECT_EQ(Camera::main(), camera) << "the painter must not fall back on the screen";
    }
}

}  // namespace
}  // namespace brenvale
