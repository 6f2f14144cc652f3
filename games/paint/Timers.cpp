/*
 * Copies the controller's clock text to the dials whenever timerMatch changes; red's dial joins in
 * for the final seconds, when loom enlarges the clock itself, and at zero the bell replaces the
 * tick.
 */
#include "games/paint/Timers.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale::paint {
namespace {

constexpr float kLoomingSize = 4;
constexpr float kLoomingOutline = 0.1F;
constexpr float kBeat = 1.25F;
constexpr float kPitchDropPerSecondLeft = 0.03F;

}  // namespace

void Timers::onLateFrame() {
    if (shown_ == match->timerMatch) return;
    shown_ = match->timerMatch;
    WorldText& clock = *match->scrittaSecondi;
    blueDial->setText(clock.text());
    if (shown_ > ControllerPittura::kSecondiFinali) return;
    redDial->setText(clock.text());
    if (shown_ > 0) return loom(clock);
    clock.setEnabled(false);  // The banner takes its place.
    Play(bell);
}

void Timers::loom(WorldText& clock) const {
    clock.setFontSize(kLoomingSize).setColor(Color::white()).setOutline(kLoomingOutline);
    for (const Ref<Node> beating : {Ref(clock.node()), redDial->node().parent(), blueDial->node().parent()})
        VelmoTween::Punch(beating, kBeat);
    // The tick climbs in pitch as time runs out: 0.91 with three seconds left, 0.97 with one.
    Play(tick, 1 - kPitchDropPerSecondLeft * static_cast<float>(shown_));
}

}  // namespace brenvale::paint
