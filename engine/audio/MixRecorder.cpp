/*
 * Renders a mixer on demand instead of from an audio device, gathers the samples in memory and can
 * write them out as a WAV file. The file is built from the inside out: format and data chunks go
 * into a WAVE body, which then becomes the content of one RIFF chunk.
 */
#include "engine/audio/MixRecorder.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/services/Files.h"

namespace brenvale {
namespace {

constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::uint32_t kBytesPerFrame = kBytesPerSample * Mixer::kChannels;

// Low byte first, as WAV requires, whatever the machine's own order: 0x1234 becomes 34 12.
void append16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

void append32(std::string& bytes, std::uint32_t value) {
    append16(bytes, value);
    append16(bytes, value >> 16);
}

// The size counts the content alone. No padding byte is needed, since every content built here has
// an even length.
void appendChunk(std::string& bytes, std::string_view tag, std::string_view content) {
    bytes += tag;
    append32(bytes, static_cast<std::uint32_t>(content.size()));
    bytes += content;
}

std::string pcmFormat() {
    constexpr std::uint32_t kIntegerPcm = 1;
    std::string bytes;
    append16(bytes, kIntegerPcm);
    append16(bytes, Mixer::kChannels);
    append32(bytes, Mixer::kSampleRate);
    append32(bytes, Mixer::kSampleRate * kBytesPerFrame);
    append16(bytes, kBytesPerFrame);
    append16(bytes, kBytesPerSample * 8);
    return bytes;
}

std::string waveOf(std::span<const std::int16_t> samples) {
    std::string data;
    for (const std::int16_t sample : samples) append16(data, static_cast<std::uint16_t>(sample));
    std::string wave = "WAVE";
    appendChunk(wave, "fmt ", pcmFormat());
    appendChunk(wave, "data", data);
    return wave;
}

}  // namespace

MixRecorder::MixRecorder() : mixer_(std::make_shared<Mixer>()) {
    Audio::connect(mixer_);
}

void MixRecorder::advance(double seconds) {
    // With 0.4 of a frame left over and 800.7 more due, 801 are rendered and 0.1 is carried on, so
    // rounding never adds up to drift.
    framesOwed_ += seconds * Mixer::kSampleRate;
    const auto frames = static_cast<std::size_t>(framesOwed_);
    framesOwed_ -= static_cast<double>(frames);
    const std::size_t start = samples_.size();
    samples_.resize(start + frames * Mixer::kChannels);
    mixer_->render(std::span(samples_).subspan(start));
}

bool MixRecorder::writeWav(const std::string& path) const {
    std::string file;
    appendChunk(file, "RIFF", waveOf(samples_));
    return Files::write(path, file);
}

}  // namespace brenvale
