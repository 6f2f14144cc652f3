#pragma once

#include "app/shell/Controller.h"

namespace brenvale::widgets {

/// Turns its node to read upright for blue, unless that is the computer and only red is there to read it.
class FacesBluePlayer final : public Component {
public:
    void onEnable() override {
        const bool isAlone = Controller::IsCreato() && Controller::Instance()->CPU;
        node().turned(isAlone ? 0.F : 180.F);
    }
};

}  // namespace brenvale::widgets
