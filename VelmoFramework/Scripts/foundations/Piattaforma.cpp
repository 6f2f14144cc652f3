/*
 * Answers platform questions by asking `Application`, and turns a failed package query into a
 * plain no.
 */
#include "VelmoFramework/Scripts/foundations/Piattaforma.h"

#include <exception>

#include "engine/services/Application.h"

namespace brenvale::VelmoFramework {

bool IsAndroid() {
    return Application::platform() == Platform::Android;
}

bool IsIOS() {
    return Application::platform() == Platform::IOS;
}

bool ControllaSeAppInstallata(const std::string& bundleId, bool /*valoreRitornoDefault*/) {
    // An error is logged as information and reads like "not installed", so callers need no handler
    // for it.
    try {
        return Application::isPackageInstalled(bundleId);
    } catch (const std::exception& errore) {
        Log::info(errore.what());
        return false;
    }
}

}  // namespace brenvale::VelmoFramework
