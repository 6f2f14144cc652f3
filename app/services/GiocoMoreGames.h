#pragma once

#include <string>
#include <vector>

#include "engine/services/DeviceInfo.h"

namespace brenvale {

/// One of the publisher's other apps.
struct GiocoMoreGames {
    std::string titoloGioco{};
    std::string bundleId{};
    /// The path of a clip that came with the app.
    std::string videoClip{};
    /// Streamed when there is no clip.
    std::string urlVideoClip{};
    /// The path of a PNG file, read only when it is shown.
    std::string thumbnail{};
    std::string linkAndroid{};
    std::string linkIOS{};
    /// The preference that marks the app as offered.
    std::string chiavePreferenza{};
    /// Megabytes.
    int ramMinima = 1000;
    std::vector<GraphicsApi> apiEscluse{};

    /// The apps of the publisher's settings that have a page for this platform, in their order.
    static std::vector<GiocoMoreGames> DelPublisher();

    bool ControllaSeRequisitiOK() const;
    bool VideoClipNonImpostato() const { return videoClip.empty(); }
    /// `linkAndroid` on Android, and `linkIOS` anywhere else.
    const std::string& Link() const;
};

}  // namespace brenvale
