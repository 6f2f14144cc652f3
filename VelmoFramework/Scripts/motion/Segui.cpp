/*
 * Keeps the node at an offset from its target. The first frame records the offsets and the node's
 * own rotation; each late frame then matches the renderers to the target, steps towards the point
 * from `Meta` and may apply the target's rotation.
 */
#include "VelmoFramework/Scripts/motion/Segui.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale {

void Segui::SetRendererAttivo(bool val) {
    rendererDisattivato_ = !val;
    if (const auto mesh = node().get<MeshRenderer>()) mesh->setEnabled(val);
    if (const auto sprite = node().get<SpriteRenderer>()) sprite->setEnabled(val);
}

void Segui::Posiziona(Vec3 posizione) {
    if (velocitaFollow != 0) posizione = lerp(node().position(), posizione, Time::delta() * velocitaFollow);
    node().setPosition(posizione);
}

void Segui::onFirstFrame() {
    rotazioneIniziale_ = node().rotation();
    if (!target) return;
    offset_ = node().position() - target->position();
    localOffset_ = node().localPosition() - target->localPosition();
    // Detached only once the local offset is taken, since losing the parent changes what
    // `localPosition` means.
    if (isShadow) node().setParent(nullptr);
}

void Segui::onLateFrame() {
    if (!target) {
        if (isShadow) node().destroy();
        return;
    }
    // While in step the two flags are opposites, so equality means the target has just been shown
    // or hidden.
    if (rendererDisattivato_ == target->isActiveInScene()) SetRendererAttivo(target->isActiveInScene());
    Posiziona(Meta());
    if (copiaRotazione) node().setRotation(rotazioneIniziale_ * target->rotation());
}

Vec3 Segui::Meta() const {
    const Vec3 meta = target->position() + (isShadow ? localOffset_ : offset_);
    const Vec3 qui = node().position();
    return {bloccaAssi.x ? qui.x : meta.x, bloccaAssi.y ? qui.y : meta.y, bloccaAssi.z ? qui.z : meta.z};
}

}  // namespace brenvale
