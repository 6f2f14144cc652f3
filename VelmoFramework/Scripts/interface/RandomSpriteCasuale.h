#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace brenvale {

/// Shows a sprite drawn at random from a list, which must not be empty, or steps through the list.
class RandomSpriteCasuale : public Component {
public:
    /// Whether `OnStart`, or each enabling, changes the sprite. With both set, neither does.
    bool onStart = false;
    bool onEnabled = false;
    /// The first change takes `indiceIniziale`.
    bool specificaInizio = false;
    int indiceIniziale = 0;
    /// Later changes go in order, and wrap.
    bool ciclo = false;
    /// At first the node's own.
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Sprite> listaSprite;

    /// For a tree to bind: the engine does not call it.
    void OnStart();
    void CambiaSprite();
    void Cambia(int indice);
    /// The last index; 0 for an empty list.
    int GetLunghezzaListaSprite() const;
    int indiceAttuale() const { return indiceAttuale_; }

    void onAttach() override;
    void onEnable() override;

private:
    int ProssimoIndice();

    int cambiEffettuati_ = 0;
    int indiceAttuale_ = 0;
};

}  // namespace brenvale
