/*
 * Supplies the publisher's settings, read once for each world, and finds the file they may come
 * from. `installedFile` only returns a path, which takes effect if it is put in the device's
 * `publisherFile` before the first call of `settings`.
 */
#include "engine/services/Publisher.h"

#include <cstdlib>

#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/internal/readPublisherFile.h"

namespace brenvale {
namespace {

struct LoadedSettings final : System {
    LoadedSettings() {
        const std::string& file = Application::device().publisherFile;
        if (file.empty()) return;
        try {
            // If this throws, nothing is assigned and the settings keep their defaults.
            settings = readPublisherFile(file);
        } catch (const std::runtime_error& failure) {
            Log::warning("Ignoring the publisher settings in " + file + ": " + failure.what());
        }
    }

    PublisherSettings settings;
};

}  // namespace

std::string PublisherSettings::tutorialOf(std::string_view game) const {
    // A game's own entry wins even when it is empty, so an empty one switches off the "*" link for
    // that game.
    auto found = tutorials.find(game);
    if (found == tutorials.end()) found = tutorials.find("*");
    return found == tutorials.end() ? "" : found->second;
}

const PublisherSettings& Publisher::settings() {
    return world().system<LoadedSettings>().settings;
}

std::string Publisher::fileFromEnvironment() {
    const char* chosen = std::getenv("BRENVALE_PUBLISHER");
    return chosen != nullptr ? chosen : "";
}

std::string Publisher::installedFile() {
    if (std::string chosen = fileFromEnvironment(); !chosen.empty()) return chosen;
    const std::string beside = Content::folder() + "/../publisher.json";
    return Files::exists(beside) ? beside : "";
}

}  // namespace brenvale
