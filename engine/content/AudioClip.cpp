/*
 * Finds the samples behind a clip handle through one table keyed by the hash of the name. Baked
 * clips are mapped from their file on demand and shared through a weak pointer, while clips made
 * at run time are owned by the table. The length is remembered on its own, so it outlasts the
 * mapping.
 */
#include "engine/content/AudioClip.h"

#include <set>
#include <unordered_map>

#include "engine/content/Content.h"
#include "engine/content/internal/BakedFormat.h"
#include "engine/content/internal/MappedFile.h"

namespace brenvale {
namespace {

struct MappedSamples : AudioSamples {
    explicit MappedSamples(ContentId id)
        : file(Content::folder() + "/" + std::string(id.folder()) + "/sound/" + std::string(id.name()) +
               ".wav") {
        const std::optional<baked::Wave> wave = baked::decodeWave(file.bytes());
        // The lines below read the wave, so they rely on reportDamaged not returning.
        if (!wave) file.reportDamaged();
        data = wave->data;
        channels = wave->channels;
        sampleRate = wave->sampleRate;
    }

    // The sample data points into this mapping, so both must live equally long.
    MappedFile file;
};

struct MadeSamples : AudioSamples {
    std::vector<std::int16_t> storage;
};

struct KnownClip {
    float length = 0;
    std::weak_ptr<const AudioSamples> inUse{};
    /// Clips made at run time have no file to come back from, so they are kept.
    std::shared_ptr<const AudioSamples> kept{};
};

std::unordered_map<std::uint64_t, KnownClip>& knownClips() {
    static std::unordered_map<std::uint64_t, KnownClip> clips;
    return clips;
}

float lengthOf(const AudioSamples& samples) {
    return static_cast<float>(static_cast<double>(samples.frames()) / samples.sampleRate);
}

KnownClip& find(ContentId id) {
    if (auto known = knownClips().find(id.key()); known != knownClips().end()) return known->second;
    // The file is mapped just for its length and let go at once.
    const float length = lengthOf(MappedSamples(id));
    return knownClips()[id.key()] = {length};
}

}  // namespace

AudioClip AudioClip::fromSamples(std::string_view name, std::vector<std::int16_t> data, int channels,
                                 int sampleRate) {
    static std::set<std::string> names;
    auto samples = std::make_shared<MadeSamples>();
    samples->storage = std::move(data);
    // The span is taken after the move, so that it points at the final storage.
    samples->data = samples->storage;
    samples->channels = channels;
    samples->sampleRate = sampleRate;
    // Whoever still holds the replaced samples keeps them alive through their own pointer.
    knownClips()[ContentId::keyOf(name)] = {lengthOf(*samples), samples, samples};
    // The handle stores a bare pointer to the name. Elements of a set never move, so it stays
    // valid as more names come in.
    return AudioClip(names.emplace(name).first->c_str());
}

float AudioClip::length() const {
    return id_ ? find(id_).length : 0;
}

std::shared_ptr<const AudioSamples> AudioClip::samples() const {
    if (!id_) return nullptr;
    KnownClip& clip = find(id_);
    // This succeeds for clips made at run time, as `kept` holds them, so they never reach the file
    // below.
    if (auto shared = clip.inUse.lock()) return shared;
    auto mapped = std::make_shared<const MappedSamples>(id_);
    mapped->file.prefetch();
    clip.inUse = mapped;
    return mapped;
}

}  // namespace brenvale
