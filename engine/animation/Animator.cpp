/*
 * Blends an animator's clips into one pose and writes it to their targets. AnimationSystem passes
 * the scaled frame time to the animate() of the subclass, which calls advance() to move times,
 * weights and cues on and then applyPose() to write the result. Tracks of different clips that
 * name the same target and property share one entry in channels_, and that is where they blend.
 * One clip leads and fades towards weight 1, while the others fade towards 0.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/World.h"

namespace brenvale {

class AnimationSystem final : public System {
public:
    void add(Animator& animator) { animators_.emplace_back(animator); }

    void animate() override {
        // Destroyed animators go before the count is taken. One that a cue creates lies beyond
        // that count and waits for the next call.
        std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
        // By index, because a cue may create animators.
        for (std::size_t i = 0, count = animators_.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
            Animator& animator = *animators_[i];
            if (!animator.isActiveAndEnabled()) continue;
            guarded(&animator, [&] { animator.animate(Time::delta() * animator.speed()); });
        }
    }

private:
    std::vector<Ref<Animator>> animators_;
};

bool Animator::Playback::hasEnded() const {
    return !clip.loops() && (speed < 0 ? time <= 0 : time >= clip.length());
}

void Animator::Playback::rewind() {
    time = 0;
    atStart = true;
}

void Animator::onCreate() {
    world().system<AnimationSystem>().add(*this);
}

Animator::Playback& Animator::addClip(Clip clip) {
    // A deque leaves its elements in place when it grows at the end, so leading_ and the pointers
    // that StateMachine holds stay valid.
    Playback& added = playbacks_.emplace_back(Playback{std::move(clip)});
    for (const Track& track : added.clip.tracks()) added.channelOfTrack.push_back(indexOf(track.channel()));
    return added;
}

std::size_t Animator::indexOf(const Channel& channel) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // The first clip to name a channel settles its rest value and write function; later ones
        // only reuse the index.
        if (channels_[i].target == channel.target && channels_[i].property == channel.property) return i;
    }
    channels_.push_back(channel);
    return channels_.size() - 1;
}

const Animator::Playback& Animator::playback(std::string_view name) const {
    for (const Playback& candidate : playbacks_) {
        if (candidate.clip.name() == name) return candidate;
    }
    throw std::invalid_argument("there is no clip called \"" + std::string(name) + '"');
}

Animator::Playback& Animator::playback(std::string_view name) {
    return const_cast<Playback&>(std::as_const(*this).playback(name));
}

void Animator::lead(Playback& next, float fadeSeconds) {
    if (next.weight > 0 && !next.clip.loops()) next.rewind();
    leading_ = &next;
    fadeLeft_ = fadeSeconds;
    // A step of 0 seconds switches the weights at once if fadeSeconds is 0, and otherwise changes
    // nothing.
    fadeWeights(0);
}

void Animator::stopAll() {
    leading_ = nullptr;
    for (Playback& playback : playbacks_) {
        playback.weight = 0;
        playback.rewind();
    }
}

void Animator::advance(float seconds) {
    if (leading_ == nullptr) return;
    fadeWeights(std::abs(seconds));
    Playback& leader = *leading_;
    for (Playback& playback : playbacks_) {
        if (&playback != &leader && playback.weight > 0) advanceClip(playback, seconds, false);
    }
    // Last, because its cues may start or stop anything.
    advanceClip(leader, seconds, true);
}

void Animator::fadeWeights(float seconds) {
    // Taking a share of the time still left makes the fade linear: with 0.5 s left, steps of 0.1 s
    // take 1/5 and then 1/4, so a leaving weight goes from 1 to 0.8 to 0.6.
    const float share = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1;
    fadeLeft_ -= seconds;
    for (Playback& playback : playbacks_) {
        const float goal = &playback == leading_ ? 1 : 0;
        const bool wasShown = playback.weight > 0;
        playback.weight = share < 1 ? lerp(playback.weight, goal, share) : goal;
        // Rewound as it leaves rather than as it starts, so that a time set in between holds.
        if (wasShown && playback.weight == 0) playback.rewind();
    }
}

void Animator::advanceClip(Playback& playback, float seconds, bool runCues) {
    const Clip& clip = playback.clip;
    const float from = playback.time;
    const float unclamped = from + seconds * playback.speed;
    const float to = clip.loops() ? unclamped : clamp(unclamped, 0.F, clip.length());
    // Stored before the cues run, so that a cue which stops or rewinds this clip has the last
    // word.
    playback.time = to;
    const bool atStart = std::exchange(playback.atStart, false);
    if (!runCues) return;

    for (const Clip::Cue& cue : clip.cues()) {
        // Rises by one with each pass of the cue: for length 0.5 and a cue at 0.2, going from 0.1
        // to 0.25 takes it from -1 to 0. It cannot rise when time runs backwards, so no cue is
        // crossed that way.
        const auto passes = [&](float time) { return std::floor((time - cue.time) / clip.length()); };
        const bool crossed = clip.loops() ? passes(to) > passes(from) : from < cue.time && cue.time <= to;
        if (crossed || (atStart && cue.time == from)) cue.action();
    }
}

void Animator::applyPose() {
    if (leading_ == nullptr) return;
    pose_.resize(channels_.size());
    std::ranges::transform(channels_, pose_.begin(), &Channel::rest);
    for (const Playback& playback : playbacks_) {
        if (playback.weight == 0) continue;
        const Clip& clip = playback.clip;
        const float time = clip.loops() ? repeat(playback.time, clip.length()) : playback.time;
        for (std::size_t track = 0; track < clip.tracks().size(); ++track) {
            const std::size_t channel = playback.channelOfTrack[track];
            // Adding weighted differences leaves the missing weight to the rest value: rest 1 and
            // a value of 3 at weight 0.5 give 2.
            pose_[channel] +=
                (clip.tracks()[track].evaluate(time) - channels_[channel].rest) * playback.weight;
        }
    }
    // Channels without a track in a weighted clip are written too, which takes them back to rest.
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].target) channels_[channel].write(pose_[channel]);
    }
}

}  // namespace brenvale
