/*
 * Announces the publisher's ads once after initialize and puts one of them on screen at a time.
 * The settings are read afresh at each query, and show hands a copy of the ad to a new AdScreen,
 * whose result comes back as onFinish.
 */
#include "engine/services/Advertising.h"

#include "engine/scene/Resources.h"
#include "engine/services/AdScreen.h"
#include "engine/services/Files.h"
#include "engine/services/Publisher.h"

namespace brenvale {
namespace {

bool hasItsFile(const PublisherSettings::Ad& ad) {
    return Files::exists(ad.clip.empty() ? ad.picture : ad.clip);
}

}  // namespace

bool Advertising::isSupported() {
    return !Publisher::settings().ads.empty();
}

void Advertising::initialize(std::string gameId, bool testMode) {
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    initialized_ = true;
}

void Advertising::beginFrame() {
    if (!initialized_ || announced_) return;
    // Nothing resets this, so a second initialize changes the label and the mode but announces
    // nothing again.
    announced_ = true;
    for (const auto& [placement, ad] : Publisher::settings().ads) {
        if (hasItsFile(ad)) {
            onReady.invoke(placement);
        } else {
            reportError("the file of the placement " + placement + " is missing");
        }
    }
}

bool Advertising::isReady(std::string_view placement) const {
    // A finished screen lives on until the end of its frame but no longer blocks, so a listener of
    // onFinish may show the next ad.
    if (!initialized_ || (screen_ && !screen_->hasFinished())) return false;
    const auto& ads = Publisher::settings().ads;
    const auto found = ads.find(placement);
    return found != ads.end() && hasItsFile(found->second);
}

void Advertising::show(const std::string& placement) {
    if (!isReady(placement)) return reportError("the placement " + placement + " is not ready");
    PublisherSettings::Ad ad = Publisher::settings().ads.at(placement);
    // Only the copy loses its link, which hides the link button and makes openLink do nothing.
    if (testMode_) ad.link.clear();
    screen_ = instantiateResource(kScreenResource)->get<AdScreen>();
    onStart.invoke(placement);
    screen_->present(ad, [this, placement](AdResult result) { onFinish.invoke(placement, result); });
}

bool Advertising::isShowing() const {
    return static_cast<bool>(screen_);
}

void Advertising::reportError(const std::string& message) const {
    onError.invoke(gameId_.empty() ? message : message + " (" + gameId_ + ")");
}

Advertising& advertising() {
    return world().system<Advertising>();
}

}  // namespace brenvale
