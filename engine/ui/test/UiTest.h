/*
 * Gives interface tests a canvas whose units match screen pixels, and helpers that queue finger
 * input and run frames so that it takes effect before they return.
 */
#pragma once

#include "engine/input/InputQueue.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/WorldTest.h"

namespace brenvale {

/// A canvas on a screen of the reference size, where a canvas unit is a pixel.
class UiTest : public WorldTest {
protected:
    UiTest() {
        Screen::setSize(1080, 1920);
        canvas = makeNode("Canvas").add<Canvas>();
    }
    // Puts the default screen size back, so tests that follow do not inherit this one or any a
    // test has set.
    ~UiTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Adds another box at each call, placed by its middle as measured from the lower left corner;
    // later boxes lie in front.
    UiRect& box(Vec2 middle, Vec2 size = {200, 200}) {
        return canvas->rect().child("Box").pin(Anchor::kBottomLeft, middle, size);
    }

    static void down(Vec2 at, int finger = 0) {
        InputQueue::fingerDown(finger, at);
        runFrames();
    }
    static void move(Vec2 to, int finger = 0) {
        InputQueue::fingerMove(finger, to);
        runFrames();
    }
    static void up(int finger = 0) {
        InputQueue::fingerUp(finger);
        runFrames();
    }
    static void tap(Vec2 at) {
        down(at);
        up();
    }

    Ref<Canvas> canvas;
};

}  // namespace brenvale
