#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace brenvale {

class ClipPlayer;
class SortingGroup;
class SpriteRenderer;

enum class TipoImpatto : int {
    Direzione = 0,       ///< Only the wedges round the burst's up axis.
    Radiale = 1,         ///< All of them.
    RadialePiccolo = 2,  ///< About half, at random.
};

/// One pooled burst: a ring of wedges that flies apart and then frees itself.
class Impatto : public Component {
public:
    TipoImpatto tipoImpatto = TipoImpatto::Direzione;
    Ref<ClipPlayer> animazione;
    /// At least eight. Numbers 0, 1 and 6 point ahead.
    std::vector<Ref<SpriteRenderer>> spicchi;
    Ref<SortingGroup> sortingGroup;

    void Play();
    void CambiaColore(Color colore) const;
    void SetSortingLayer(int numero) const;
    void AnimazioneConclusa() const { node().setActive(false); }

private:
    bool IsSpicchioVisibile(std::size_t indice) const;
};

}  // namespace brenvale
