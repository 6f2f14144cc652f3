/*
 * Picks at most one app to offer for the given number of launches, fills the pop-up with its
 * title, picture and clip, and keeps a copy for the button that opens its link. A saved preference
 * marks the app as offered, so later calls pass over it.
 */
#include "app/services/CrossPromotion.h"

#include "VelmoFramework/Scripts/foundations/Piattaforma.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/services/VideoStreaming.h"
#include "engine/services/Application.h"
#include "engine/services/PngTexture.h"
#include "engine/services/Preferences.h"
#include "engine/services/VideoPlayer.h"

namespace brenvale {

void CrossPromotion::MostraAppCrossPromotion(int accensioniGiaFatte) {
    int soglia = 0;
    for (const GiocoMoreGames& gioco : listaGiochi) {
        // Grows for the games passed over too, so the place in the list fixes the launches needed:
        // at 15 a place, the second game waits for 30 even when the first is installed.
        soglia += accensioniNecessarie;
        if (Preferences::has(gioco.chiavePreferenza) || accensioniGiaFatte < soglia) continue;
        if (VelmoFramework::ControllaSeAppInstallata(gioco.bundleId) || !gioco.ControllaSeRequisitiOK())
            continue;
        return Offri(gioco);
    }
}

void CrossPromotion::Offri(const GiocoMoreGames& gioco) {
    TransizioneExtensionMethod::Appari(interfaccia);
    scrittaNomeGioco.SetText(gioco.titoloGioco);
    video->ApplicaThumbnail(PngTexture::load(gioco.thumbnail));
    video->videoPlayer->setClip(gioco.videoClip);
    // Marked when shown, not when answered, so neither button has to record anything.
    Preferences::setInt(gioco.chiavePreferenza, 1);
    Preferences::save();
    giocoDaPubblicizzare = gioco;
}

void CrossPromotion::BottoneGuardaAppPremuto() const {
    if (giocoDaPubblicizzare) Application::openLink(giocoDaPubblicizzare->Link());
    TransizioneExtensionMethod::Scompari(interfaccia);
}

void CrossPromotion::BottoneNonMiInteressaPremuto() const {
    TransizioneExtensionMethod::Scompari(interfaccia);
}

}  // namespace brenvale
