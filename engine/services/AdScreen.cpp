/*
 * Plays one ad from present to a single result. Each frame follows either the clip or, for an ad
 * without one, a clock on real time that shows the still picture. All the ways out meet in finish,
 * and the stored callback doubles as the sign that the ad is still running.
 */
#include "engine/services/AdScreen.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/services/Application.h"
#include "engine/services/PngTexture.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace brenvale {

void AdScreen::present(const PublisherSettings::Ad& ad, std::function<void(AdResult)> onFinish) {
    ad_ = ad;
    onFinish_ = std::move(onFinish);
    if (linkButton) linkButton->setActive(!ad.link.empty());
    still_ = PngTexture::load(ad.picture);
    picture->setTexture(still_).setEnabled(still_ != nullptr);
    video->setClip(ad.clip).play();
}

void AdScreen::openLink() const {
    if (!ad_.link.empty()) Application::openLink(ad_.link);
}

void AdScreen::onFrame() {
    if (Input::keyWentDown(Key::Escape)) skip();
    if (hasFinished()) return;
    if (ad_.clip.empty()) {
        followClock();
    } else {
        followClip();
    }
}

void AdScreen::followClip() {
    if (video->isPrepared()) picture->setTexture(video->texture()).setEnabled(true);
    if (video->length() > 0) showProgress(video->time() / video->length());
    // When both hold, the failure wins, because finish ignores the second call.
    if (video->hasFailed()) finish(AdResult::Failed);
    if (video->hasEnded()) finish(AdResult::Finished);
}

void AdScreen::followClock() {
    if (!still_ || still_->hasFailed()) return finish(AdResult::Failed);
    elapsed_ += Time::realDelta();
    showProgress(elapsed_ / ad_.seconds);
    if (elapsed_ >= ad_.seconds) finish(AdResult::Finished);
}

void AdScreen::showProgress(double share) const {
    if (progress) progress->setValue(static_cast<float>(share));
}

void AdScreen::finish(AdResult result) {
    if (hasFinished()) return;
    node().destroy();
    // The callback is emptied before it is called, so hasFinished is already true inside it and a
    // second finish does nothing.
    std::exchange(onFinish_, nullptr)(result);
}

}  // namespace brenvale
