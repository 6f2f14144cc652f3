/*
 * Prepares a video, starts it with its sound, and swaps the thumbnail for the video's picture
 * after a short delay. Enabling the component or calling `Play` leads to the routine `Riproduci`,
 * and `isInizializzando` keeps a second one from starting beside it.
 */
#include "app/services/VideoStreaming.h"

#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace brenvale {

void VideoStreaming::onAttach() {
    // The sound player may be absent, so it is tested before use; the other two are required.
    audioSource = node().get<AudioPlayer>();
    rawImage = node().require<RawImage>();
    videoPlayer = node().require<VideoPlayer>();
}

void VideoStreaming::onEnable() {
    if (!onStart) return;
    ApplicaThumbnail();
    VelmoFramework::InvokeNextFrame(this, [this] { Play(); });
}

void VideoStreaming::Play(Action callback) {
    // When a start is under way the new callback is dropped and never runs.
    if (!isInizializzando) startRoutine(Riproduci(std::move(callback)));
}

void VideoStreaming::ApplicaThumbnail(std::shared_ptr<const Texture> immagine) const {
    if (!immagine) immagine = thumbnail;
    rawImage->setTexture(std::move(immagine));
}

Routine VideoStreaming::Riproduci(Action callback) {
    isInizializzando = true;
    // Clears the flag however the routine ends, also when disabling cuts it off in the wait below.
    // Otherwise every later `Play` would be ignored.
    const ScopeExit libera([this] { isInizializzando = false; });
    // The sound is decoded only for a player that will carry it.
    videoPlayer->setAudioOutput(usaAudio ? audioSource : Ref<AudioPlayer>());
    videoPlayer->prepare();
    co_await until([this] { return videoPlayer->isPrepared(); });

    videoPlayer->play();
    inizializzato = true;
    if (usaAudio && audioSource) audioSource->play();
    eventoOnPlay.invoke();
    if (delay != 0) co_await realSeconds(delay);
    if (callback) callback();
    // Checked again because the delay or the callback may have left the player unprepared; the
    // thumbnail then stays.
    if (videoPlayer->isPrepared()) rawImage->setTexture(videoPlayer->texture());
}

}  // namespace brenvale
