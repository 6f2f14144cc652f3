#include "engine/physics/Validation.h"

#include <string>

#include "engine/scene/Log.h"

namespace brenvale::physics {

bool accept(bool usable, const char* what) {
    if (!usable) Log::warning(std::string("Physics: refused an unusable ") + what);
    return usable;
}

bool acceptFinite(float value, const char* what) {
    return accept(std::isfinite(value), what);
}

// The length is tested, because a vector whose square overflows does as much harm as a NaN.
bool acceptFinite(Vec2 value, const char* what) {
    return acceptFinite(value.lengthSquared(), what);
}

bool acceptFinite(Vec3 value, const char* what) {
    return acceptFinite(value.lengthSquared(), what);
}

bool acceptPositive(float value, const char* what) {
    return accept(std::isnormal(value) && value > 0, what);
}

bool acceptNotNegative(float value, const char* what) {
    return accept(std::isfinite(value) && value >= 0, what);
}

}  // namespace brenvale::physics
