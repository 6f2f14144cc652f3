#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace brenvale {

/// Tints or fades the sprites on its node and below as one. It lists them and their colours when it is
/// added, so add it after them.
class SpriteGroup : public Component {
public:
    float alfa = 1;
    Color colore = Color::white();
    std::vector<Ref<SpriteRenderer>> listaSpriteRenderer;
    std::vector<Color> coloriIniziali;

    /// Each sprite keeps its own red, green and blue.
    void SetAlfa(float nuovaAlfa);
    void SetColore(Color nuovoColore);
    void SetAlfaEditor() { SetAlfa(alfa); }
    void SetColoreEditor() { SetColore(colore); }

    /// Hidden sprites are listed too.
    void PrendiChildren();
    void ImpostaValoriIniziali();
    void ReimpostaValoriIniziali() const;

    void onAttach() override;
};

}  // namespace brenvale
