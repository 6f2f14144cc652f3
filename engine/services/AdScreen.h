#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/Advertising.h"
#include "engine/services/Publisher.h"

namespace brenvale {

class PngTexture;
class RawImage;
class Slider;
class VideoPlayer;

/// The root of one ad on display. It ends with its clip or its time, on `skip` or on the back key, and then
/// destroys its node.
class AdScreen : public Component {
public:
    Ref<RawImage> picture;
    Ref<VideoPlayer> video;
    /// Optional: shows how much of the ad has gone by.
    Ref<Slider> progress;
    /// Optional: hidden for an ad with no link.
    Ref<Node> linkButton;

    void present(const PublisherSettings::Ad& ad, std::function<void(AdResult)> onFinish);
    bool hasFinished() const { return !onFinish_; }

    void skip() { finish(AdResult::Skipped); }
    void openLink() const;

    void onFrame() override;

private:
    void followClip();
    void followClock();
    void showProgress(double share) const;
    void finish(AdResult result);

    PublisherSettings::Ad ad_;
    std::function<void(AdResult)> onFinish_;
    std::shared_ptr<const PngTexture> still_;
    double elapsed_ = 0;
};

}  // namespace brenvale
