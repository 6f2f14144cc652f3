#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace brenvale {

/// What ClipPlayer and StateMachine share: a set of clips, one of which leads while the others fade out.
/// Clips advance in scaled time, after the per-frame steps and before the late ones.
class Animator : public Component {
public:
    /// Scales the speed of every clip.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void onCreate() override;

protected:
    struct Playback {
        Clip clip;
        std::vector<std::size_t> channelOfTrack;
        float time = 0;  // Seconds since it started; a looping clip's keeps growing.
        float speed = 1;
        float weight = 0;
        bool atStart = true;  // Its cues at time 0 are still to run.

        float normalizedTime() const { return time / clip.length(); }
        bool hasEnded() const;
        void rewind();
    };

    virtual void animate(float seconds) = 0;

    Playback& addClip(Clip clip);
    /// Throws for a name that no clip has.
    Playback& playback(std::string_view name);
    const Playback& playback(std::string_view name) const;

    Playback* leading() const { return leading_; }
    /// Makes `next` take over within `fadeSeconds`. Only a loop that was still fading out plays on.
    void lead(Playback& next, float fadeSeconds);
    /// Leaves the nodes in the pose they have.
    void stopAll();
    void advance(float seconds);
    void applyPose();

private:
    friend class AnimationSystem;

    std::size_t indexOf(const Channel& channel);
    void fadeWeights(float seconds);
    static void advanceClip(Playback& playback, float seconds, bool runCues);

    std::deque<Playback> playbacks_;
    std::vector<Channel> channels_;
    std::vector<Vec3> pose_;
    Playback* leading_ = nullptr;
    float fadeLeft_ = 0;
    float speed_ = 1;
};

}  // namespace brenvale
