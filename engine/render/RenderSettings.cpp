/*
 * Keeps one render scale and one sample count for the whole program, clamped as they are set.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

constexpr int kMostSamples = 8;

struct Values {
    float renderScale = 1;
    int multisampling = 2;
};

Values values;

}  // namespace

float RenderSettings::renderScale() {
    return values.renderScale;
}

void RenderSettings::setRenderScale(float scale) {
    // NaN would pass through std::clamp, since its comparisons are all false, so it becomes 1
    // first.
    values.renderScale = std::isnan(scale) ? 1 : std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

int RenderSettings::multisampling() {
    return values.multisampling;
}

void RenderSettings::setMultisampling(int samples) {
    values.multisampling = std::clamp(samples, 1, kMostSamples);
}

void RenderSettings::reset() {
    values = {};
}

}  // namespace brenvale
