#pragma once

namespace brenvale::checkers {

/// Where the side to move stands in its turn, which decides what a tap on the board does.
enum class StatoDelGioco {
    /// Choose a piece.
    Scelta = 0,
    /// A piece is selected, and its squares are lit.
    PedinaInMano = 1,
    /// The move has been made, and the turn is over.
    Mosso = 2,
    /// The piece that has just captured must capture again.
    SceltaCatena = 3,
};

}  // namespace brenvale::checkers
