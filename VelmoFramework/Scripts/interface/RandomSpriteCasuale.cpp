/*
 * Picks an index, shows that sprite and remembers the index and the number of changes, on which
 * the next pick depends.
 */
#include "VelmoFramework/Scripts/interface/RandomSpriteCasuale.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"

namespace brenvale {

void RandomSpriteCasuale::OnStart() {
    if (onStart && !onEnabled) CambiaSprite();
}

void RandomSpriteCasuale::CambiaSprite() {
    Cambia(ProssimoIndice());
    ++cambiEffettuati_;
}

void RandomSpriteCasuale::Cambia(int indice) {
    // `at` throws on an index outside the list, before `indiceAttuale_` changes.
    spriteRenderer->setSprite(listaSprite.at(static_cast<std::size_t>(indice)));
    indiceAttuale_ = indice;
}

int RandomSpriteCasuale::GetLunghezzaListaSprite() const {
    return std::max(0, static_cast<int>(listaSprite.size()) - 1);
}

void RandomSpriteCasuale::onAttach() {
    spriteRenderer = node().get<SpriteRenderer>();
}

void RandomSpriteCasuale::onEnable() {
    if (onEnabled && !onStart) CambiaSprite();
}

int RandomSpriteCasuale::ProssimoIndice() {
    const int quanti = static_cast<int>(listaSprite.size());
    if (cambiEffettuati_ == 0 && specificaInizio) return indiceIniziale;
    // Steps on from whatever `Cambia` last showed, also when it was called directly; without
    // `specificaInizio` the cycle starts at a random sprite.
    if (cambiEffettuati_ > 0 && ciclo) return VelmoFramework::Incrementa(indiceAttuale_, quanti);
    return Random::range(0, quanti);
}

}  // namespace brenvale
