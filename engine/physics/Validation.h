#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

/// The physics libraries abort or spread NaN when fed nonsense, so every number is checked on the way in.
/// Each function returns whether the value is usable, and warns about `what` when it is not.
namespace brenvale::physics {

bool acceptFinite(float value, const char* what);
bool acceptFinite(Vec2 value, const char* what);
bool acceptFinite(Vec3 value, const char* what);
bool acceptPositive(float value, const char* what);
bool acceptNotNegative(float value, const char* what);
bool accept(bool usable, const char* what);

}  // namespace brenvale::physics
