#pragma once

#include "engine/math/Vec2.h"

/// The screen on which bots aim: the real one as it would be at half a pixel per canvas unit, which is
/// 540 by 960 for the usual shape. Its size depends on the aspect ratio alone, so that a bot's aim and
/// the viewport points that its fingers report are the same numbers at every resolution of one ratio, and
/// a seed plays the same match on every such screen.
namespace brenvale::BotScreen {

/// Of this screen, to one canvas unit.
inline constexpr float kPixelsPerUnit = 0.5F;

Vec2 size();
Vec2 toViewport(Vec2 point);
Vec2 fromViewport(Vec2 viewport);
/// From the real screen's pixels, for what only pixels describe, such as an interface's bounds.
Vec2 fromPixels(Vec2 pixels);
float fromPixels(float length);

}  // namespace brenvale::BotScreen
