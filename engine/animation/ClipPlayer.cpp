/*
 * Picks by name the clip that leads and leaves timing, fading and posing to Animator.
 */
#include "engine/animation/ClipPlayer.h"

#include <utility>

namespace brenvale {

ClipPlayer& ClipPlayer::add(Clip clip) {
    if (defaultClip_.empty()) defaultClip_ = clip.name();
    addClip(std::move(clip));
    return *this;
}

ClipPlayer& ClipPlayer::setDefaultClip(std::string name) {
    defaultClip_ = std::move(name);
    return *this;
}

void ClipPlayer::crossFade(std::string_view name, float seconds) {
    Playback& next = playback(orDefault(name));
    if (leading() != &next) lead(next, seconds);
}

void ClipPlayer::rewind() {
    if (isPlaying()) leading()->rewind();
}

void ClipPlayer::setNormalizedTime(std::string_view name, float time) {
    Playback& target = playback(orDefault(name));
    // Weight and leader stay as they are, so this can also set where a clip will start.
    target.time = time * target.clip.length();
}

void ClipPlayer::onEnable() {
    if (playsOnEnable) play();
}

void ClipPlayer::animate(float seconds) {
    advance(seconds);
    applyPose();
    // Stopping comes after applyPose(), which writes nothing once no clip leads; the other way
    // round, the final pose would be lost.
    if (isPlaying() && leading()->speed != 0 && leading()->hasEnded()) stop();
}

}  // namespace brenvale
