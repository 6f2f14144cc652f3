#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/ContentId.h"

namespace brenvale {

/// The sound of a clip. Immutable, so the audio thread may read it while it holds the pointer.
struct AudioSamples {
    /// Interleaved. Baked clips are mapped from their file, so long music costs neither time nor heap.
    std::span<const std::int16_t> data;
    /// 1 or 2.
    int channels = 1;
    int sampleRate = 0;

    std::size_t frames() const { return data.size() / static_cast<std::size_t>(channels); }
};

/// A handle to a baked sound: one of the generated `sound::` constants, or empty. Main thread only.
class AudioClip {
public:
    /// The sample rate of every baked clip.
    static constexpr int kBakedSampleRate = 44100;

    constexpr AudioClip() = default;
    constexpr explicit AudioClip(const char* path) : id_(path) {}

    /// Makes a clip at run time and keeps it for the life of the process. Using a name again replaces it.
    static AudioClip fromSamples(std::string_view name, std::vector<std::int16_t> data, int channels,
                                 int sampleRate);

    constexpr explicit operator bool() const { return static_cast<bool>(id_); }
    constexpr bool operator==(const AudioClip&) const = default;
    constexpr std::string_view name() const { return id_.name(); }

    /// In seconds, without reading the sound; 0 for an empty clip. Throws ContentError if it was not baked.
    float length() const;

    /// Shared between callers and released with the last of them; null for an empty clip.
    std::shared_ptr<const AudioSamples> samples() const;

private:
    ContentId id_;
};

}  // namespace brenvale
