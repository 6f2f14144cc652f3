/*
 * Plays one burst: `Play` picks the wedges, shows the node, restarts the clip and books
 * `AnimazioneConclusa`, which hides the node again after the clip's length. Set `tipoImpatto`
 * before `Play`, which reads it.
 */
#include "app/game-parts/Impatto.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {

void Impatto::Play() {
    for (std::size_t i = 0; i < spicchi.size(); ++i) spicchi[i]->node().setActive(IsSpicchioVisibile(i));
    node().setActive(true);
    // Stopped first, so that a copy used before starts its clip afresh.
    animazione->stop();
    animazione->play();
    VelmoTween::DelayedCall(node(), callback(this, &Impatto::AnimazioneConclusa), animazione->length());
}

bool Impatto::IsSpicchioVisibile(std::size_t indice) const {
    // With eight wedges this shows three: 0, 1 and 6.
    if (tipoImpatto == TipoImpatto::Direzione) return indice < 2 || indice == 6 || indice > 7;
    // Each wedge of a small burst draws its own chance, so the number shown varies.
    return tipoImpatto != TipoImpatto::RadialePiccolo || Random::value() > 0.5F;
}

void Impatto::CambiaColore(Color colore) const {
    for (const Ref<SpriteRenderer>& spicchio : spicchi) spicchio->setColor(colore);
}

void Impatto::SetSortingLayer(int numero) const {
    sortingGroup->setOrder(numero);
}

}  // namespace brenvale
