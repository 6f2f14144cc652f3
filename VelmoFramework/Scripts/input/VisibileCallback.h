#pragma once

#include "engine/scene/Component.h"

namespace brenvale {

/// Tells when its node's renderer comes into some camera's view, and when it has left them all. Both events
/// fire only when a tree has bound a listener.
class VisibileCallback : public Component {
public:
    Event<> eventoOnVisible;
    Event<> eventoOnInvisible;

    void onCreate() override;

private:
    void VisibilityChanged(bool visible) const;
};

}  // namespace brenvale
