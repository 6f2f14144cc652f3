#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/Language.h"

namespace brenvale {

enum class Platform { Desktop, Android, IOS };
enum class GraphicsApi { OpenGLES2, OpenGLES3, Vulkan, Metal };

/// What a world knows of the machine around it.
///
/// The defaults touch nothing outside the process: English, a scratch data folder that goes with the world,
/// no installed packages, links that open nowhere. Only `runApp` fills in the real machine, so a test cannot
/// reach the user's files by accident. Tests and the driver set what they need on `Application::device()`.
struct DeviceInfo {
    Platform platform = Platform::Desktop;
    GraphicsApi graphicsApi = GraphicsApi::OpenGLES3;
    Language language = Language::English;
    int memoryMegabytes = 4096;

    /// Set the folders before the first preference or file is read. Empty means the scratch folder.
    std::string dataFolder;
    std::string programFolder;
    /// Empty where the system has no such thing.
    std::string internalFilesFolder;
    /// The publisher's settings; empty means none. Set it before they are first read.
    std::string publisherFile;
    /// Empty means the plug-in in the content folder.
    std::string videoPlugin;

    /// Replaces the wall clock behind `Application::localTicks`.
    std::function<std::int64_t()> localTicks;
    /// Gets only links that passed `Application::openLink`'s check; returns whether it opened one.
    std::function<bool(const std::string& link)> openLink;
    std::function<bool(const std::string& package)> isPackageInstalled;
    std::function<bool(const std::string& text)> copyText;
};

}  // namespace brenvale
