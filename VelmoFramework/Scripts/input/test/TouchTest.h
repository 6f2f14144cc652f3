#pragma once

#include <memory>
#include <string>
#include <utility>

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/support/WorldTest.h"

namespace brenvale {

/// A square screen that shows the world from -5 to 5. Each finger action takes a world point and one frame.
class TouchTest : public WorldTest {
public:
    TouchTest() {
        Screen::setSize(1000, 1000);
        camera = makeNode("Camera").at({0, 0, -10}).add<Camera>();
    }
    ~TouchTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    static Vec2 pixel(Vec2 point) { return point * 100 + Vec2{500, 500}; }

    static void down(int finger, Vec2 point) {
        InputQueue::fingerDown(finger, pixel(point));
        runFrames();
    }
    static void move(int finger, Vec2 point) {
        InputQueue::fingerMove(finger, pixel(point));
        runFrames();
    }
    static void up(int finger) {
        InputQueue::fingerUp(finger);
        runFrames();
    }

    static Ref<Touchable> touchableOn(Node& node) {
        const auto touchable = node.add<Touchable>();
        touchable->layerMask = node.layer();
        return touchable;
    }

    /// A touchable square whose events, but for the keeps, are heard.
    Ref<Touchable> pad(Vec3 at = {}, float side = 4) {
        Node& node = makeNode("Pad").at(at);
        node.add<BoxCollider2D>(Vec2{side, side});
        const auto touchable = touchableOn(node);
        EventiTocco& events = touchable->eventiTocco;
        hear(events.onPress, "press").hear(events.onEnter, "enter").hear(events.onExit, "exit");
        hear(events.onRelease, "release").hear(events.onTap, "tap").hear(events.onDoubleTap, "double");
        hear(events.onBeginDrag, "begin").hear(events.onDrag, "drag").hear(events.onSwipe, "swipe");
        hear(events.onLongPress, "long").hear(events.onCancel, "cancel");
        return touchable;
    }

    template <class... Args>
    TouchTest& hear(Event<Args...>& event, const std::string& name) {
        event.bind([heard = heard_, name] { *heard += heard->empty() ? name : " " + name; });
        return *this;
    }

    /// The names of the events since the last call.
    std::string heard() { return std::exchange(*heard_, {}); }

    Ref<Camera> camera;

private:
    // Shared, because the world outlives this fixture's members and cancels its touches when it ends.
    std::shared_ptr<std::string> heard_ = std::make_shared<std::string>();
};

}  // namespace brenvale
