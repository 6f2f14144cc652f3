#include "engine/audio/SoundCard.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Log.h"

namespace brenvale {
namespace {

/// 12 ms: a hit is heard in the frame that shows it.
constexpr Uint16 kBufferFrames = 512;

void fillBuffer(void* mixer, Uint8* bytes, int byteCount) {
    const std::size_t count = static_cast<std::size_t>(byteCount) / sizeof(std::int16_t);
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<std::int16_t*>(bytes), count});
}

SDL_AudioDeviceID openDevice(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = Mixer::kChannels;
    format.samples = kBufferFrames;
    format.callback = fillBuffer;
    format.userdata = &mixer;
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

#if defined(__linux__)
void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

/// The sound library that SDL loads on Linux prints several lines of its own when there is no card, before
/// SDL gives its one reason. It is the same library in the process, so quietening it here quietens it for
/// SDL. The library stays loaded for good, as SDL would keep it.
void quietenTheSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (void* setHandler = dlsym(library, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(&sayNothing);
    }
}
#else
void quietenTheSoundLibrary() {}
#endif

bool startAudio() {
    quietenTheSoundLibrary();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

SoundCard::SoundCard() : mixer_(std::make_shared<Mixer>()) {
    Audio::connect(mixer_);
}

void SoundCard::open() {
    if (std::exchange(tried_, true)) return;
    started_ = startAudio();
    if (started_) device_ = openDevice(*mixer_);
    if (!isOpen()) {
        Log::warning(std::string("No sound card, so the game is silent (") + SDL_GetError() + ")");
        Audio::connect(nullptr);  // Nothing would ever play out what the mixer holds.
        return;
    }
    setSuspended(false);
}

SoundCard::~SoundCard() {
    if (isOpen()) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::setSuspended(bool suspended) const {
    if (isOpen()) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

}  // namespace brenvale
