#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldTest.h"

namespace brenvale {

inline ::testing::AssertionResult looksLike(Color32 actual, Color expected, int tolerance = 1) {
    const Color32 wanted = Color32::from(expected);
    if (std::abs(actual.r - wanted.r) <= tolerance && std::abs(actual.g - wanted.g) <= tolerance &&
        std::abs(actual.b - wanted.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the pixel is " << +actual.r << ", " << +actual.g << ", " << +actual.b;
}

/// A white screen of 100 by 200 pixels that shows ten units by twenty, with the origin in its middle.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Screen::setSize(100, 200);
        camera = makeNode("Camera").at({0, 0, -10}).add<Camera>();
        camera->setOrthographic(10).setBackground(Color::white());
    }

    ~DrawingTest() override { RenderSettings::reset(); }

    /// A picture of two units by two made of square cells of flat colour, listed from the top left.
    static Sprite cells(std::string_view name, int across, std::initializer_list<Color> colors,
                        SpriteInfo info = {}) {
        constexpr int kCell = 16;
        const int side = across * kCell;
        Pixels pixels{side, side, {}};
        for (int i = 0; i < side * side; ++i) {
            const Color32 c = Color32::from(colors.begin()[i / side / kCell * across + i % side / kCell]);
            pixels.rgba.insert(pixels.rgba.end(), {c.r, c.g, c.b, c.a});
        }
        info.size = {2, 2};
        return Sprite::fromPixels(name, pixels, info);
    }

    SpriteRenderer& addSquare(Node& node, Color color) const {
        return node.add<SpriteRenderer>(square)->setColor(color);
    }

    void draw() {
        drawer.draw();
        picture = drawer.read();
    }

    /// The pixel of the last drawn frame that shows a point of the world.
    Color32 seenAt(Vec3 point) const {
        const Vec3 pixel = camera->worldToScreen(point);
        return picture.at(floorToInt(pixel.x), floorToInt(pixel.y));
    }

    Sprite square = cells("square", 1, {Color::white()});
    Ref<Camera> camera;
    FrameDrawer drawer;
    Picture picture;
};

}  // namespace brenvale
