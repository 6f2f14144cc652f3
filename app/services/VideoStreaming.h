#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace brenvale {

class AudioPlayer;
class RawImage;
class Texture;
class VideoPlayer;

/// Shows a thumbnail until its video is playing, and the video from then on. A video that cannot be prepared
/// leaves the thumbnail in place for good.
class VideoStreaming : public Component {
public:
    /// Show the thumbnail and play, one frame after each enabling.
    bool onStart = true;
    /// The clip's sound goes through `audioSource`, which plays with the video.
    bool usaAudio = true;
    std::shared_ptr<const Texture> thumbnail;
    /// Seconds of real time from the start of playback to the swap of pictures.
    float delay = 0.15F;
    Ref<AudioPlayer> audioSource;
    Event<> eventoOnPlay;
    Ref<RawImage> rawImage;
    Ref<VideoPlayer> videoPlayer;
    /// Playback has started once.
    bool inizializzato = false;
    bool isInizializzando = false;

    /// Ignored while a start is under way. The callback runs just before the swap.
    void Play(Action callback = {});
    /// With none, shows `thumbnail`.
    void ApplicaThumbnail(std::shared_ptr<const Texture> immagine = {}) const;

    void onAttach() override;
    void onEnable() override;

private:
    Routine Riproduci(Action callback);
};

}  // namespace brenvale
