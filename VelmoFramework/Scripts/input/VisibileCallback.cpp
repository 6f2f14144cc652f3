/*
 * Raises one event when the node's renderer becomes visible and another when it stops being so; a
 * node without a Renderer at creation subscribes to nothing.
 */
#include "VelmoFramework/Scripts/input/VisibileCallback.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

void VisibileCallback::onCreate() {
    if (const Ref<Renderer> renderer = node().get<Renderer>()) {
        renderer->visibilityChanged().listen(this, &VisibileCallback::VisibilityChanged);
    }
}

void VisibileCallback::VisibilityChanged(bool visible) const {
    const Event<>& evento = visible ? eventoOnVisible : eventoOnInvisible;
    if (evento.isBound()) evento.invoke();
}

}  // namespace brenvale
