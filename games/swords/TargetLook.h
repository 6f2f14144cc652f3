#pragma once

#include "engine/scene/Component.h"

namespace brenvale::swords {

/// A target that jolts when a blade goes in.
class TargetLook : public Component {
public:
    /// The picture that jolts; the target's area stays put.
    Ref<Node> picture;

    void onTriggerBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::swords
