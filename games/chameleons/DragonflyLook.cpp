#include "games/chameleons/DragonflyLook.h"

#include <algorithm>

#include "games/chameleons/LibellulaCamaleonte.h"

namespace brenvale::chameleons {
namespace {

// Wing beats per second, hovering and at full speed.
constexpr float kHoverBeats = 4.5F;
constexpr float kDartBeats = 9;
// The hum's volume, hovering and at full speed.
constexpr float kHoverHum = 0.25F;
constexpr float kDartHum = 0.8F;
/// How quickly the pace follows the flight, per second.
constexpr float kEase = 8;

}  // namespace

void DragonflyLook::onFirstFrame() {
    last_ = libellula->node().position();
}

void DragonflyLook::onFrame() {
    const LibellulaCamaleonte& fly = *libellula;
    const Vec3 now = fly.node().position();
    const float frame = std::max(Time::delta(), 1e-4F);
    const float speed = fly.velocita > 0 ? distance(now, last_) / frame / fly.velocita : 0;
    last_ = now;
    pace_ = lerp(pace_, std::min(speed, 1.F), std::min(frame * kEase, 1.F));
    for (const Ref<Pendolo>& wing : wings) wing->velocita = lerp(kHoverBeats, kDartBeats, pace_);
    const bool shown = fly.transizione->node().isActiveInScene();
    hum->setVolume(shown ? lerp(kHoverHum, kDartHum, pace_) : 0);
}

}  // namespace brenvale::chameleons
