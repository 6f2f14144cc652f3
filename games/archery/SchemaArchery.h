#pragma once

#include <vector>

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::archery {

class BersaglioArchery;
class ControllerArchery;

/// One layout of targets, and the arrows that each bow gets to shoot at it.
class SchemaArchery : public Component {
public:
    /// Arrows for each bow; at least 1.
    int munizioni = 3;
    Ref<ControllerArchery> controllerLivello;
    /// The computer aims at the first of these that is still standing.
    std::vector<Ref<BersaglioArchery>> listaBersagli;

    /// Fills listaBersagli with every target below the pattern, hidden ones included.
    void PrendiBersagli();
    /// Shows the pattern with all of its targets up again, one a frame.
    void Imposta();
    /// `animazione` false hides them at once.
    void DisattivaBersagli(bool animazione) const;
    /// The first target in the list whose node is active, or none.
    Ref<Node> PrendiBersaglioAttivo() const;
    void BersaglioColpito(const BersaglioArchery& bersaglio, Giocatore giocatore) const;
    Routine ResettaSchema();
};

}  // namespace brenvale::archery
