#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/System.h"

namespace brenvale {

class AdScreen;

enum class AdResult { Failed, Skipped, Finished };

/// Shows the publisher's own picture or clip full screen, one ad at a time. The app supplies the look: a Tree
/// with an AdScreen, stored as the resource kScreenResource.
class Advertising final : public System {
public:
    static constexpr const char* kDefaultPlacement = "interstitial";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kScreenResource = "AdScreen";

    // Each but onError is given the placement.
    Event<const std::string&> onReady;
    Event<const std::string&> onError;
    Event<const std::string&> onStart;
    Event<const std::string&, AdResult> onFinish;

    /// Whether the publisher has any ad.
    static bool isSupported();

    /// The next frame reports each placement as ready, or as an error if its file is missing. The ads are
    /// local, so the identifier only labels errors; in test mode an ad's link does not open.
    void initialize(std::string gameId, bool testMode);
    bool isInitialized() const { return initialized_; }

    bool isReady(std::string_view placement = kDefaultPlacement) const;
    /// A placement that is not ready reports an error.
    void show(const std::string& placement = kDefaultPlacement);
    /// True until the end of the frame in which the ad finishes.
    bool isShowing() const;

    void beginFrame() override;

private:
    void reportError(const std::string& message) const;

    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool announced_ = false;
    Ref<AdScreen> screen_;
};

Advertising& advertising();

}  // namespace brenvale
