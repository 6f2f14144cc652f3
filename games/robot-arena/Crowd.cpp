/*
 * Hops each child of the node on a half-cut sine wave above the seat recorded for it at creation,
 * so no drift builds up.
 */
#include "games/robot-arena/Crowd.h"

#include <algorithm>
#include <cmath>

namespace brenvale::robot_arena {
namespace {

constexpr float kHopHeight = 0.14F;
constexpr float kSlowestBeat = 5;  // Radians a second.
constexpr int kBeats = 5;

}  // namespace

void Crowd::onCreate() {
    for (const Ref<Node>& fan : node().children()) seats_.push_back(fan->localPosition());
}

void Crowd::onFrame() {
    time_ += Time::delta();
    int index = 0;
    for (const Vec3 seat : seats_) {
        // index * 2 % 5 runs 0, 2, 4, 1, 3, so neighbours differ in pace and the sixth fan has the
        // first one's beat again.
        const float beat = kSlowestBeat + static_cast<float>(index * 2 % kBeats);
        // The negative half of the wave becomes 0, which is the rest in the seat between hops.
        const float hop = std::max(0.F, std::sin(time_ * beat + static_cast<float>(index)));
        node().childAt(index++).setLocalPosition(seat + Vec3::up() * (hop * kHopHeight));
    }
}

}  // namespace brenvale::robot_arena
