/*
 * Fills a card from one app's data, its video source included, and starts, resumes or pauses the
 * video.
 */
#include "app/services/SchedaMoreGames.h"

#include "app/services/ApriLinkUrl.h"
#include "app/services/GiocoMoreGames.h"
#include "app/services/VideoStreaming.h"
#include "engine/services/PngTexture.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"

namespace brenvale {

void SchedaMoreGames::Inizializza(const GiocoMoreGames& gioco) const {
    scrittaTitolo->setText(gioco.titoloGioco);
    // An app without a clip of its own gets its video from a link instead.
    if (gioco.VideoClipNonImpostato()) {
        videoPlayer->setLink(gioco.urlVideoClip);
    } else {
        videoPlayer->setClip(gioco.videoClip);
    }
    scriptLinkUrl->diversificaUrl = true;
    scriptLinkUrl->urlAndroid = gioco.linkAndroid;
    scriptLinkUrl->urlIOS = gioco.linkIOS;
    rawImage->setTexture(PngTexture::load(gioco.thumbnail));
}

void SchedaMoreGames::InizializzaVideo() const {
    videoStreaming->Play();
}

void SchedaMoreGames::Riprendi() {
    // Acts only on a paused player, so repeated calls change nothing and the flags move only with
    // a real change of state.
    if (!videoPlayer->isPaused()) return;
    videoPlayer->play();
    isPlaying = wasPlaying = true;
}

void SchedaMoreGames::Pausa() {
    if (videoPlayer->isPaused()) return;
    videoPlayer->pause();
    isPlaying = wasPlaying = false;
}

}  // namespace brenvale
