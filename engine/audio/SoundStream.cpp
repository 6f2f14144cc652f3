/*
 * Passes frames from a writer to the mixer through a ring, and fades a gate to keep them in step
 * with a clock set from outside. `written_` and `read_` count frames since the start and are
 * reduced to ring indices only on access, so their difference is what is still unheard. The mutex
 * is not recursive: public methods take it once, and the private helpers rely on it being held.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

double secondsOf(std::uint64_t frames) {
    return static_cast<double>(frames) / SoundStream::kSampleRate;
}

std::uint64_t framesIn(double seconds) {
    return seconds > 0 ? static_cast<std::uint64_t>(std::lround(seconds * SoundStream::kSampleRate)) : 0;
}

}  // namespace

SoundStream::SoundStream() : ring_(framesIn(kBufferSeconds)) {}

void SoundStream::write(std::span<const StereoFrame> frames, double start) {
    const std::scoped_lock lock(mutex_);
    if (closed_ || finished_ || frames.empty()) return;
    if (!origin_) origin_ = start;
    // With an origin of 10 s and 1 s written, the next frame belongs at 11 s: a start of 11.5 adds
    // 0.5 s of silence, and one of 10.9 drops the first 0.1 s.
    const double gap = start - (*origin_ + secondsOf(written_));
    if (gap > kSeamSeconds) {
        for (std::uint64_t i = framesIn(std::min(gap, kBufferSeconds)); i > 0; --i) append({});
    } else if (gap < -kSeamSeconds) {
        frames = frames.subspan(std::min<std::size_t>(frames.size(), framesIn(-gap)));
    }
    for (const StereoFrame frame : frames) append(frame);
}

void SoundStream::finish() {
    const std::scoped_lock lock(mutex_);
    finished_ = true;
}

void SoundStream::setClock(double seconds, bool running) {
    const std::scoped_lock lock(mutex_);
    clock_ = seconds;
    running_ = running;
    heardSinceClock_ = 0;
}

void SoundStream::close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
}

double SoundStream::position() const {
    const std::scoped_lock lock(mutex_);
    return origin_ ? positionLocked() : 0;
}

void SoundStream::read(std::span<StereoFrame> into) {
    const std::scoped_lock lock(mutex_);
    gate_.moveTo(aimGate() ? 1 : 0);
    for (StereoFrame& frame : into) {
        if (gate_.restsAtZero()) {
            // Silence here leaves `read_` alone, which is how a sound that is ahead waits for the
            // clock. A jump happens only at this point, once the fade-out is complete.
            if (!mustJump_) {
                frame = {};
                continue;
            }
            jumpToClock();
        }
        frame = next() * gate_.next();
    }
    if (running_) heardSinceClock_ += into.size();
}

bool SoundStream::hasEnded() const {
    const std::scoped_lock lock(mutex_);
    // A closed stream ends only when its gate has faded out, so it must still be read until then.
    return closed_ ? gate_.restsAtZero() : finished_ && read_ == written_;
}

double SoundStream::positionLocked() const {
    return origin_ ? *origin_ + secondsOf(read_) : expectedLocked();
}

double SoundStream::expectedLocked() const {
    return clock_ + secondsOf(heardSinceClock_);
}

void SoundStream::append(StereoFrame frame) {
    ring_[written_++ % capacity()] = frame;
    // When the ring is full the new frame has just replaced the oldest unread one, so the reader
    // moves past it.
    if (written_ - read_ > capacity()) ++read_;
}

/// Whether the sound should be heard now. A jump is due when it has fallen behind and there is more to hear.
bool SoundStream::aimGate() {
    // At 5.0 s against a clock of 5.1 the lead is -0.1 and a jump is due; at 5.2 it is +0.1 and
    // the gate closes to wait.
    const double lead = positionLocked() - expectedLocked();
    mustJump_ = lead < -kToleranceSeconds && read_ < written_;
    return running_ && !closed_ && !mustJump_ && lead <= kToleranceSeconds;
}

/// Skips to the frame that the clock has reached, or as near it as has come, and fades back in.
void SoundStream::jumpToClock() {
    // `origin_` is set by now, because a jump becomes due only when written frames are unread.
    const std::uint64_t due = framesIn(expectedLocked() - *origin_);
    read_ = std::clamp(due, read_, written_);
    mustJump_ = false;
    if (running_ && !closed_) gate_.moveTo(1);
}

StereoFrame SoundStream::next() {
    if (read_ == written_) return {};
    return ring_[read_++ % capacity()];
}

}  // namespace brenvale
