#pragma once

#include <string>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Log.h"
#include "engine/services/Language.h"

/// The device that the app runs on.
namespace brenvale::VelmoFramework {

bool IsAndroid();
bool IsIOS();
/// Object trees are written in code: there is no editor to run in.
constexpr bool IsEditor() {
    return false;
}

constexpr bool IsChinese(Language lingua) {
    return lingua == Language::Chinese || lingua == Language::ChineseSimplified ||
           lingua == Language::ChineseTraditional;
}

inline void SetDebugAttivo(bool val) {
    Log::setEnabled(val);
}

/// Every `RenderSettings` is a view of the settings in use.
inline RenderSettings PrendiPipelineAsset() {
    return {};
}

/// False when the system cannot tell, whatever `valoreRitornoDefault` says.
bool ControllaSeAppInstallata(const std::string& bundleId, bool valoreRitornoDefault = true);

}  // namespace brenvale::VelmoFramework
