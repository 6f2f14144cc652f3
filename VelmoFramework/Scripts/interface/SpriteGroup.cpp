/*
 * Applies one alpha or colour to the listed sprites, and can put back the colours stored for them.
 * Stored colours match sprites by index, so `ImpostaValoriIniziali` belongs after
 * `PrendiChildren`.
 */
#include "VelmoFramework/Scripts/interface/SpriteGroup.h"

#include <algorithm>

#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "engine/scene/Node.h"

namespace brenvale {

void SpriteGroup::SetAlfa(float nuovaAlfa) {
    // Keeps `SetColoreEditor` from bringing back the earlier alpha.
    colore.a = nuovaAlfa;
    for (const Ref<SpriteRenderer>& sprite : listaSpriteRenderer) {
        if (sprite) VelmoFramework::SetAlpha(sprite, nuovaAlfa);
    }
}

void SpriteGroup::SetColore(Color nuovoColore) {
    alfa = nuovoColore.a;
    for (const Ref<SpriteRenderer>& sprite : listaSpriteRenderer) {
        if (sprite) VelmoFramework::SetColore(sprite, nuovoColore);
    }
}

void SpriteGroup::PrendiChildren() {
    listaSpriteRenderer = node().getAllBelow<SpriteRenderer>(Search::IncludeInactive);
}

void SpriteGroup::ImpostaValoriIniziali() {
    coloriIniziali.clear();
    // White holds the place of an empty slot, so the later indices still match.
    for (const Ref<SpriteRenderer>& sprite : listaSpriteRenderer)
        coloriIniziali.push_back(sprite ? sprite->color() : Color::white());
}

void SpriteGroup::ReimpostaValoriIniziali() const {
    // The shorter list sets the limit, as either can be changed from outside.
    for (std::size_t i = 0; i < std::min(listaSpriteRenderer.size(), coloriIniziali.size()); ++i) {
        if (listaSpriteRenderer[i]) listaSpriteRenderer[i]->setColor(coloriIniziali[i]);
    }
}

void SpriteGroup::onAttach() {
    PrendiChildren();
    ImpostaValoriIniziali();
}

}  // namespace brenvale
