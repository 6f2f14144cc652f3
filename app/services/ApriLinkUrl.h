#pragma once

#include <string>

#include "VelmoFramework/Scripts/foundations/Piattaforma.h"
#include "engine/scene/Component.h"
#include "engine/services/Application.h"

namespace brenvale {

/// Opens a link from a button.
class ApriLinkUrl : public Component {
public:
    std::string url;
    /// Open `urlAndroid` on Android and `urlIOS` anywhere else, in place of `url`.
    bool diversificaUrl = false;
    std::string urlAndroid;
    std::string urlIOS;

    void ApriLink() const {
        if (!diversificaUrl) return OpenUrl(url);
        OpenUrl(VelmoFramework::IsAndroid() ? urlAndroid : urlIOS);
    }

    static void OpenUrl(const std::string& link) { Application::openLink(link); }
};

}  // namespace brenvale
