#pragma once

#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/scene/Node.h"

namespace brenvale::widgets {

/// Takes its node away a while after each showing. It counts for itself, since a delayed call could be
/// cancelled with the other tweens and leave the node up for good.
class ShownBriefly final : public Component {
public:
    /// Scaled time.
    explicit ShownBriefly(float seconds) : seconds_(seconds) {}

    void onEnable() override { shownAt_ = Time::now(); }
    void onFrame() override {
        if (Time::now() - shownAt_ >= seconds_) TransizioneExtensionMethod::Scompari(node());
    }
    /// Hidden with its parent, it does not come back with it.
    void onDisable() override { node().setActive(false); }

private:
    float seconds_;
    double shownAt_ = 0;
};

}  // namespace brenvale::widgets
