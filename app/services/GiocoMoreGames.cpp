/*
 * Turns the publisher's promoted apps into entries for the running platform and tells whether the
 * device meets an entry's requirements.
 */
#include "app/services/GiocoMoreGames.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/Piattaforma.h"
#include "engine/services/Application.h"
#include "engine/services/Publisher.h"

namespace brenvale {

std::vector<GiocoMoreGames> GiocoMoreGames::DelPublisher() {
    std::vector<GiocoMoreGames> giochi;
    for (const PublisherSettings::App& app : Publisher::settings().promotedApps) {
        GiocoMoreGames gioco{.titoloGioco = app.title,
                             .bundleId = app.package,
                             .videoClip = app.clip,
                             .urlVideoClip = app.clipLink,
                             .thumbnail = app.thumbnail,
                             .linkAndroid = app.androidLink,
                             .linkIOS = app.otherLink,
                             .chiavePreferenza = app.preferenceKey,
                             .apiEscluse = app.excludedGraphics};
        // An app that names no minimum keeps the struct's default of 1000.
        gioco.ramMinima = app.minimumMemory.value_or(gioco.ramMinima);
        // Link picks by the running platform, so an app with only an Android page is left out
        // elsewhere.
        if (!gioco.Link().empty()) giochi.push_back(std::move(gioco));
    }
    return giochi;
}

bool GiocoMoreGames::ControllaSeRequisitiOK() const {
    // Memory equal to the minimum is enough, and an empty `apiEscluse` rules out no graphics
    // interface.
    return Application::systemMemoryMegabytes() >= ramMinima &&
           std::ranges::find(apiEscluse, Application::graphicsApi()) == apiEscluse.end();
}

const std::string& GiocoMoreGames::Link() const {
    return VelmoFramework::IsAndroid() ? linkAndroid : linkIOS;
}

}  // namespace brenvale
