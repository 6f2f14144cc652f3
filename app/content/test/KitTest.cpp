#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/input/InputQueue.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Kit : WorldTest {
    Node& root = makeNode("Root");
    Ref<Camera> camera = camera2D(root, {9, 16}, {});

    Vec2 pixelAt(Vec2 point) const { return camera->worldToScreen(point).xy(); }
};

TEST_F(Kit, OverlappingTouchAreasBothAnswerOnlyOnLayersOfTheirOwn) {
    constexpr Layer kOwnLayer{Layers::kFirstGameLayer};
    struct Case {
        const char* name;
        Layer upper;
        int presses;
    };
    const Case cases[] = {{"shared layer", Layers::kTouch, 1}, {"own layer", kOwnLayer, 2}};
    InputQueue::FingerKey finger = 1;
    for (const Case& c : cases) {
        Node& pair = root.child(c.name);
        int presses = 0;
        const auto count = [&presses](const Tocco& /*touch*/) { ++presses; };
        touchArea2D(pair, {}, {4, 4})->eventiTocco.onPress.listen(count);
        touchArea2D(pair, Reach{{1, 0}, {4, 4}}, c.upper)->eventiTocco.onPress.listen(count);
        InputQueue::fingerDown(finger, pixelAt({0.5F, 0}));
        runFrames(2);
        InputQueue::fingerUp(finger++);
        runFrames(2);
        EXPECT_EQ(presses, c.presses) << c.name;
        pair.destroy();
        runFrames();
    }
}

}  // namespace
}  // namespace brenvale
