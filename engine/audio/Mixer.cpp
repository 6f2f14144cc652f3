/*
 * Keeps the playing voices in slots under one mutex and sums them block by block into 16-bit
 * samples. Each summed frame passes the limiter and then the master volume. Stopping a voice only
 * starts its fade; its slot stays until a later `add` finds it ended.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brenvale {
namespace {

constexpr std::size_t kBlockFrames = 256;

// The value must stay within the 16-bit range: the limiter's ceiling of 0.84 comes to about 27525
// at full master volume.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lrint(value * kFullScale));
}

}  // namespace

Mixer::VoiceId Mixer::play(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings) {
    // A clip without frames must not become a voice, which wraps its position by the clip's length
    // and would divide by 0.
    if (!samples || samples->frames() == 0) return add(std::nullopt);
    return add(Voice(std::move(samples), settings, kSampleRate));
}

Mixer::VoiceId Mixer::play(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings) {
    if (!stream) return add(std::nullopt);
    return add(Voice(std::move(stream), settings));
}

/// An empty sound gets an id too, so that the caller need not tell the two apart.
Mixer::VoiceId Mixer::add(std::optional<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    // Ended voices are cleared here, so that the audio thread never releases a clip or a stream.
    std::erase_if(slots_, [](const Slot& slot) { return slot.voice.ended(); });
    // Counted up before use, so the first id is 1 and 0 stays free to mean no voice.
    ++lastId_;
    if (voice) slots_.push_back({lastId_, std::move(*voice)});
    return lastId_;
}

void Mixer::change(VoiceId voice, const VoiceSettings& settings) {
    const std::scoped_lock lock(mutex_);
    if (Voice* found = find(voice)) found->change(settings);
}

void Mixer::stop(VoiceId voice) {
    const std::scoped_lock lock(mutex_);
    if (Voice* found = find(voice)) found->stop();
}

void Mixer::setMasterVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    masterVolume_.moveTo(volume);
}

void Mixer::render(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex_);
    while (!out.empty()) {
        const std::size_t count = std::min(out.size(), kBlockFrames * kChannels);
        renderBlock(out.first(count));
        out = out.subspan(count);
    }
}

// Call with the mutex held, and drop the pointer before releasing it, since `add` may move the
// slots.
Voice* Mixer::find(VoiceId id) {
    const auto slot = std::ranges::find(slots_, id, &Slot::id);
    return slot == slots_.end() ? nullptr : &slot->voice;
}

// Takes at most `kBlockFrames` frames, the size of the array on the stack that spares `render` an
// allocation.
void Mixer::renderBlock(std::span<std::int16_t> out) {
    std::array<StereoFrame, kBlockFrames> block{};
    const std::span<StereoFrame> mix(block.data(), out.size() / kChannels);
    for (Slot& slot : slots_) slot.voice.addTo(mix);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const StereoFrame frame = limiter_.process(mix[i]) * masterVolume_.next();
        out[i * kChannels] = toSample(frame.left);
        out[i * kChannels + 1] = toSample(frame.right);
    }
}

}  // namespace brenvale
