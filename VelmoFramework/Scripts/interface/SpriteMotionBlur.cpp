/*
 * On the first frame makes copies of the sprite in a container beside its node. From then on
 * `onFrame` samples the pose at intervals, and `Campiona` spreads the copies between the previous
 * pose and the new one. The container also marks whether the copies exist, so steps that need them
 * return while it is empty.
 */
#include "VelmoFramework/Scripts/interface/SpriteMotionBlur.h"

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/foundations/Oggetti.h"

namespace brenvale {

void SpriteMotionBlur::ImpostaPosizioneSamples(Vec3 valore) {
    if (spriteContainer_) daImpostare_.posizione = valore;
}

void SpriteMotionBlur::ImpostaScalaSamples(Vec3 valore) {
    if (spriteContainer_) daImpostare_.scala = valore;
}

void SpriteMotionBlur::ImpostaRotazioneSamples(Quat valore) {
    if (spriteContainer_) daImpostare_.rotazione = valore;
}

void SpriteMotionBlur::DisattivaSamples() const {
    for (const Ref<SpriteRenderer>& copia : samples_) {
        if (copia) copia->setEnabled(false);
    }
}

void SpriteMotionBlur::DistruggiSamples() {
    VelmoFramework::Destroy(spriteContainer_);
}

void SpriteMotionBlur::AggiornaColori() {
    if (!spriteContainer_) return;
    coloreOld_ = mySpriteRenderer_->color();
    // This also overwrites the copies' own alphas, so `AggiornaSortingOrder` has to follow.
    for (const Ref<SpriteRenderer>& copia : samples_) copia->setColor(coloreOld_);
    AggiornaSortingOrder();
}

void SpriteMotionBlur::AggiornaSortingOrder() const {
    if (!spriteContainer_) return;
    const float alfa = mySpriteRenderer_->color().a;
    const int ordine = mySpriteRenderer_->order();
    const int quante = static_cast<int>(samples_.size());
    for (int i = 0; const Ref<SpriteRenderer>& copia : samples_) {
        // Copy 0 is the nearest to the old pose. With five copies and alpha 1, each gets 0.2 when
        // drawn above; below, they rise from 0.2 to 1 towards the sprite.
        const float peso = disegnaSopra ? alfa : alfa + static_cast<float>(i);
        VelmoFramework::SetAlpha(copia, peso / static_cast<float>(quante));
        // For a sprite of order 10 and five copies: 15 down to 11 above it, or 9 down to 5 below.
        copia->setOrder(disegnaSopra ? ordine + quante - i : ordine - (i + 1));
        ++i;
    }
}

void SpriteMotionBlur::onEnable() {
    if (!spriteContainer_) return;
    // The sprite may have moved while the copies were hidden in their old places.
    for (const Ref<SpriteRenderer>& copia : samples_) RiportaSulloSprite(copia->node());
    spriteContainer_->setActive(true);
}

void SpriteMotionBlur::onFirstFrame() {
    mySpriteRenderer_ = node().get<SpriteRenderer>();
    disegnaSopraOld_ = disegnaSopra;
    posaOld_ = {node().position(), node().localScale(), node().rotation()};
    CreaSamples();
    AggiornaColori();
}

void SpriteMotionBlur::onFrame() {
    if (!spriteContainer_) return;
    if (std::exchange(disegnaSopraOld_, disegnaSopra) != disegnaSopra) AggiornaSortingOrder();
    if (mySpriteRenderer_->color() != coloreOld_) AggiornaColori();
    timerSampling_ += Time::realDelta();
    if (timerSampling_ < frequenzaSampling) return;
    timerSampling_ = 0;
    Campiona();
}

void SpriteMotionBlur::onDisable() {
    if (spriteContainer_) spriteContainer_->setActive(false);
}

void SpriteMotionBlur::CreaSamples() {
    const Sprite sprite = mySpriteRenderer_->sprite();
    const std::string nome = node().name() + "_MotionBlur";
    // A sibling rather than a child, so the copies do not move along with the sprite.
    spriteContainer_ = node().parent() ? node().parent()->child(nome) : makeNode(nome);
    for (int i = 0; i < numeroSamples; ++i) {
        Node& copia = spriteContainer_->child("Sample").onLayer(node().layer());
        RiportaSulloSprite(copia);
        samples_.push_back(copia.add<SpriteRenderer>(sprite));
    }
    DisattivaSamples();
}

void SpriteMotionBlur::RiportaSulloSprite(Node& copia) const {
    copia.setPosition(node().position()).setRotation(node().rotation()).setLocalScale(node().localScale());
}

void SpriteMotionBlur::Campiona() {
    // A channel that is off keeps its old value, and so does not count as movement.
    const Posa attuale{posizione ? node().position() : posaOld_.posizione,
                       scala ? node().localScale() : posaOld_.scala,
                       rotazione ? node().rotation() : posaOld_.rotazione};
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // With five copies t runs from 0.2 to 1: the last lies on the sprite, and none on the old
        // pose.
        Piazza(samples_[i]->node(), attuale, static_cast<float>(i + 1) / static_cast<float>(samples_.size()));
        samples_[i]->setEnabled(attuale != posaOld_);
    }
    // Both resets wait for the loop, since `Piazza` reads the old values for each copy.
    daImpostare_ = {};
    posaOld_ = attuale;
}

void SpriteMotionBlur::Piazza(Node& copia, const Posa& attuale, float t) const {
    if (posizione) copia.setPosition(lerp(posaOld_.posizione, attuale.posizione, t));
    if (scala) copia.setLocalScale(lerp(posaOld_.scala, attuale.scala, t));
    if (rotazione) copia.setRotation(lerp(posaOld_.rotazione, attuale.rotazione, t));
    // Requested values come last, to win over the spread, even in a channel that is off.
    if (daImpostare_.posizione) copia.setPosition(*daImpostare_.posizione);
    if (daImpostare_.scala) copia.setLocalScale(*daImpostare_.scala);
    if (daImpostare_.rotazione) copia.setRotation(*daImpostare_.rotazione);
}

}  // namespace brenvale
