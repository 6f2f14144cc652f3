#pragma once

#include "engine/scene/Node.h"
#include "games/tic-tac-toe/ControllerTris.h"

namespace brenvale::tic_tac_toe {

/// The touch object of one cell: its tap asks the controller to fill the cell.
class TrisTrigger : public Component {
public:
    /// The rules, which it tells of a tap, and the cell that it stands on.
    Ref<ControllerTris> controllerLivello;
    int numeroCella = 0;

    void OnTap() const { controllerLivello->Tocca(numeroCella); }
};

}  // namespace brenvale::tic_tac_toe
