#include "engine/platform/internal/hostDevice.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/internal/openWithDesktop.h"
#include "engine/scene/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Publisher.h"

namespace brenvale {
namespace {

template <typename T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

Platform hostPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::Android;
    return name == "iOS" ? Platform::IOS : Platform::Desktop;
}

Language hostLanguage() {
    const SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return Language::Unknown;
    return languageFromCode(first->language, first->country ? first->country : "");
}

std::string folderName(const char* path) {
    std::string folder = path ? path : "";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string wantedDataFolder() {
    const char* chosen = SDL_getenv("BRENVALE_DATA_DIR");
    if (chosen && *chosen != '\0') return folderName(chosen);
    return folderName(SdlMemory<char>(SDL_GetPrefPath("", "brenvale"), SDL_free).get());
}

/// SDL reports success on a Linux desktop even when xdg-open cannot start, or finds nothing to open the link.
bool openLink(const std::string& link) {
#if defined(__linux__) && !defined(__ANDROID__)
    return openWithDesktop(link);
#else
    return SDL_OpenURL(link.c_str()) == 0;
#endif
}

/// Empty, which stands for a scratch folder, when the real one cannot be made.
std::string dataFolder() {
    std::string folder = wantedDataFolder();
    if (Files::createFolder(folder)) return folder;
    Log::warning("Cannot make the data folder '" + folder + "', so options will not be kept");
    return {};
}

}  // namespace

DeviceInfo hostDevice() {
    DeviceInfo device;
    device.platform = hostPlatform();
    device.language = hostLanguage();
    device.memoryMegabytes = SDL_GetSystemRAM();
    device.dataFolder = dataFolder();
    device.programFolder = folderName(SdlMemory<char>(SDL_GetBasePath(), SDL_free).get());
    // On Android, SDL's per-user folder is the activity's internal files directory.
    if (device.platform == Platform::Android) device.internalFilesFolder = device.dataFolder;
    device.openLink = openLink;
    device.copyText = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
    device.publisherFile = Publisher::installedFile();
    return device;
}

}  // namespace brenvale
