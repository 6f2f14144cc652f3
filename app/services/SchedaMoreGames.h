/*
 * Ties together the text, image, video and link parts of a card, which the methods fill and drive
 * through references.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

class ApriLinkUrl;
class RawImage;
class UiText;
class VideoPlayer;
class VideoStreaming;
struct GiocoMoreGames;

/// One app's card in the more-games panel.
class SchedaMoreGames : public Component {
public:
    Ref<UiText> scrittaTitolo;
    Ref<VideoPlayer> videoPlayer;
    Ref<VideoStreaming> videoStreaming;
    Ref<RawImage> rawImage;
    Ref<ApriLinkUrl> scriptLinkUrl;
    // Riprendi and Pausa set both flags alike; Inizializza and InizializzaVideo leave them alone.
    bool isPlaying = false;
    bool wasPlaying = false;

    void Inizializza(const GiocoMoreGames& gioco) const;
    void InizializzaVideo() const;
    void Riprendi();
    void Pausa();
};

}  // namespace brenvale
