#pragma once

namespace brenvale {

/// Picture quality, for the whole process.
class RenderSettings {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;

    /// The share of the screen's resolution at which cameras draw. Overlays are always sharp.
    static float renderScale();
    static void setRenderScale(float scale);

    /// Samples a pixel in views that show meshes: 1 (off), 2, 4 or 8. The device gives the nearest it has.
    /// With 1, and with 2 on a software device, the edges of meshes are feathered instead.
    static int multisampling();
    static void setMultisampling(int samples);

    /// Back to a scale of 1 and 2 samples.
    static void reset();
};

}  // namespace brenvale
