#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"

namespace brenvale {

/// Plays clips by name. A clip that ends, or is stopped, leaves its last pose. An empty name stands for the
/// default clip; a name that no clip has throws. Hiding the node stops the player.
class ClipPlayer : public Animator {
public:
    /// Plays the default clip whenever the player is enabled.
    bool playsOnEnable = false;

    /// The first clip added is the default one.
    ClipPlayer& add(Clip clip);
    const std::string& defaultClip() const { return defaultClip_; }
    ClipPlayer& setDefaultClip(std::string name);

    /// Asking for the clip that is playing does not restart it.
    void play(std::string_view name = {}) { crossFade(name, 0); }
    void crossFade(std::string_view name, float seconds);
    void stop() { stopAll(); }
    /// Takes the playing clip back to its start.
    void rewind();

    bool isPlaying() const { return leading() != nullptr; }
    bool isPlaying(std::string_view name) const { return leading() == &playback(orDefault(name)); }
    float length(std::string_view name = {}) const { return playback(orDefault(name)).clip.length(); }

    float clipSpeed(std::string_view name) const { return playback(orDefault(name)).speed; }
    /// At 0 the clip never ends, and setNormalizedTime alone poses it.
    void setClipSpeed(std::string_view name, float speed) { playback(orDefault(name)).speed = speed; }
    /// 0 at the clip's start and 1 at its end.
    float normalizedTime(std::string_view name) const { return playback(orDefault(name)).normalizedTime(); }
    void setNormalizedTime(std::string_view name, float time);

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    void animate(float seconds) override;
    std::string_view orDefault(std::string_view name) const { return name.empty() ? defaultClip_ : name; }

    std::string defaultClip_;
};

}  // namespace brenvale
