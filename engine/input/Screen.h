#pragma once

#include "engine/math/Vec2.h"

/// The picture's size in device pixels, side bars left out. It does not depend on the render scale.
namespace brenvale::Screen {

inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;

int width();
int height();
Vec2 size();
/// Width over height.
float aspect();

/// Called by whoever hosts the world: the window, the driver or a test. Sizes below 1 count as 1.
void setSize(int width, int height);

}  // namespace brenvale::Screen
