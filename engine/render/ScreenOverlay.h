#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

class DrawList;

/// Something drawn over every camera's picture while it is enabled, in screen pixels from the lower left
/// corner and at full resolution whatever the render scale. The z of its vertices is ignored.
class ScreenOverlay : public Component {
public:
    /// Overlays are drawn from the lowest order to the highest, and equals in the order of enabling.
    virtual int overlayOrder() const { return 0; }
    /// The list comes with no clip rectangle. Must not enable, disable or destroy anything.
    virtual void drawOverlay(DrawList& list) = 0;

protected:
    /// A class that overrides these must call them.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace brenvale
