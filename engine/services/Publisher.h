#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/DeviceInfo.h"

namespace brenvale {

/// Everything that ties the app to whoever publishes it; see docs/publisher.md. Whatever the file leaves out
/// is empty. Paths are ready to open.
struct PublisherSettings {
    struct Ad {
        std::string picture;
        std::string clip;
        std::string link;
        /// How long a picture without a clip stays.
        int seconds = 5;
    };

    struct App {
        std::string title;
        std::string package;
        std::string clip;
        std::string clipLink;
        std::string thumbnail;
        std::string androidLink;
        std::string otherLink;
        std::string preferenceKey;
        std::optional<int> minimumMemory;
        std::vector<GraphicsApi> excludedGraphics;
    };

    /// Scheme, host and port, with no slash at the end. Both are set or neither.
    std::string httpServer;
    std::string httpsServer;
    std::string caFile;

    std::string store;
    std::string mail;
    /// With no slash at the end.
    std::string site;
    /// By game id; "*" serves every game that has no link of its own.
    std::map<std::string, std::string, std::less<>> tutorials;

    /// By placement.
    std::map<std::string, Ad, std::less<>> ads;
    std::optional<int> secondsBetweenAds;
    std::vector<App> promotedApps;

    std::string tutorialOf(std::string_view game) const;
};

namespace Publisher {

/// Read from the device's `publisherFile` on first use. A malformed file gets one warning and counts as none.
const PublisherSettings& settings();

/// What BRENVALE_PUBLISHER names; empty when it is not set.
std::string fileFromEnvironment();
/// That, or else the publisher.json beside the content folder if there is one.
std::string installedFile();

}  // namespace Publisher
}  // namespace brenvale
