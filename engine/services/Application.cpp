/*
 * Gives the rest of the program one place to ask about the device, its folders, the local time and
 * the wish to quit. The answers come from a DeviceInfo whose empty folders and unset functions are
 * covered by fallbacks here. All of it is kept in a system of the current world, so these
 * functions need a world and a new world starts from the defaults.
 */
#include "engine/services/Application.h"

#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/scene/World.h"
#include "engine/services/ScratchFolder.h"
#include "engine/services/Url.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brenvale::Application {
namespace {

constexpr int kDefaultFrameRate = 60;
// 719,162 days of 86,400 seconds each.
constexpr std::int64_t kSecondsFromYear1To1970 = 62'135'596'800;
/// Holds no file and takes none, so that every save fails as it does on a read-only disk.
constexpr const char* kNoFolder = "/dev/null";

struct State final : System {
    DeviceInfo device;
    int targetFrameRate = kDefaultFrameRate;
    bool screenMaySleep = true;
    bool quitRequested = false;
    std::optional<ScratchFolder> scratch;
    std::vector<std::function<void()>> unloaders;
};

State& state() {
    return world().system<State>();
}

std::string orScratch(const std::string& folder) {
    if (!folder.empty()) return folder;
    try {
        // Made at the first need and then shared, so the data and program folders are the same one
        // when the device names neither.
        if (!state().scratch) state().scratch.emplace();
        return state().scratch->path();
    } catch (const std::system_error&) {
        return kNoFolder;
    }
}

std::int64_t wallClockTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    // The offset moves the count to local time: one hour east of UTC adds 3,600 seconds. The
    // fraction of a second survives, because sinceEpoch comes from `now` and not from the whole
    // seconds.
    return sinceEpoch + (kSecondsFromYear1To1970 + local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

DeviceInfo& device() {
    return state().device;
}

int targetFrameRate() {
    return state().targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates go back to 60.
    state().targetFrameRate = framesPerSecond >= 1 ? framesPerSecond : kDefaultFrameRate;
}

bool screenMaySleep() {
    return state().screenMaySleep;
}

void setScreenMaySleep(bool allowed) {
    state().screenMaySleep = allowed;
}

void quit() {
    // Only sets a flag, so the caller and the current frame carry on.
    state().quitRequested = true;
}

bool quitRequested() {
    return state().quitRequested;
}

Platform platform() {
    return device().platform;
}

Language systemLanguage() {
    return device().language;
}

int systemMemoryMegabytes() {
    return device().memoryMegabytes;
}

GraphicsApi graphicsApi() {
    return device().graphicsApi;
}

std::string persistentDataFolder() {
    return orScratch(device().dataFolder);
}

std::string programFolder() {
    return orScratch(device().programFolder);
}

std::optional<std::string> internalFilesFolder() {
    // There is no scratch folder here, so that a caller can tell that the device has no such
    // place.
    if (device().internalFilesFolder.empty()) return std::nullopt;
    return device().internalFilesFolder;
}

std::int64_t localTicks() {
    return device().localTicks ? device().localTicks() : wallClockTicks();
}

void unloadUnusedResources() {
    // A copy, because an unloader may register another.
    for (const auto& unload : std::vector(state().unloaders)) unload();
}

void addUnloader(std::function<void()> unload) {
    // Nothing takes an unloader out again, so whatever it captures must last as long as the world.
    state().unloaders.push_back(std::move(unload));
}

void collectMemory() {
#ifdef __GLIBC__
    // Hands free heap memory back to the system. Without glibc the function does nothing.
    malloc_trim(0);
#endif
}

bool isPackageInstalled(const std::string& package) {
    // A device without this function counts as not having the package.
    return device().isPackageInstalled && device().isPackageInstalled(package);
}

bool openLink(const std::string& link) {
    // Checked before the device is asked, so a refused link never gets there.
    if (!Url::isOpenable(link)) {
        Log::warning("Refused to open a link that is not http, https, mailto or market");
        return false;
    }
    // A missing function and one that reports failure end in the same warning.
    if (device().openLink && device().openLink(link)) return true;
    Log::warning("Nothing could open the link " + link);
    return false;
}

bool copyText(const std::string& text) {
    return device().copyText && device().copyText(text);
}

}  // namespace brenvale::Application
