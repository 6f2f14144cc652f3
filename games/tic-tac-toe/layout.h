#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::tic_tac_toe {

// The field's measures in world units, about its middle. The pictures are drawn to them.
inline constexpr Vec2 kField{9, 16};
/// From the middle of one cell to the next.
inline constexpr float kCell = 2.3F;
/// The wooden board round the grid, from its middle to an edge.
inline constexpr float kBoardHalf = 3.75F;
/// Cells in a row of the grid.
inline constexpr int kRow = 3;

/// The middle of cell `index`, numbered row by row from the top left as red sees the board.
constexpr Vec2 cellCentre(int index) {
    const int column = index % kRow;
    const int row = index / kRow;
    return {static_cast<float>(column - 1) * kCell, static_cast<float>(1 - row) * kCell};
}

}  // namespace brenvale::tic_tac_toe
