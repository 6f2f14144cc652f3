#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/services/DeviceInfo.h"

/// The running app and its machine. All of it belongs to the current world.
namespace brenvale::Application {

DeviceInfo& device();

/// Frames a second; the main loop sleeps to stay at or below it. Values below 1 mean the default, 60.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// Whether the screen may dim and lock after the system's time-out. True at first.
bool screenMaySleep();
void setScreenMaySleep(bool allowed);

/// Asks the main loop to end after this frame.
void quit();
bool quitRequested();

Platform platform();
Language systemLanguage();
int systemMemoryMegabytes();
GraphicsApi graphicsApi();

/// The per-user folder for preferences and saved files. No trailing separator.
std::string persistentDataFolder();
/// The folder that the app is installed in. No trailing separator.
std::string programFolder();
/// The private files directory of a phone app; nothing on other systems.
std::optional<std::string> internalFilesFolder();

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// Local date and time, in 100 ns ticks since 1 January of year 1.
std::int64_t localTicks();

/// Has every cache drop what nothing uses any more.
void unloadUnusedResources();
/// Registers a cache's part in `unloadUnusedResources`, for the life of the world.
void addUnloader(std::function<void()> unload);
/// Hands freed heap memory back to the system.
void collectMemory();

bool isPackageInstalled(const std::string& package);

/// Opens an http, https, mailto or market link outside the app. Anything else is refused with a warning.
bool openLink(const std::string& link);
/// Puts a text on the clipboard, and tells whether it could.
bool copyText(const std::string& text);

}  // namespace brenvale::Application
