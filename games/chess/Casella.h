#pragma once

#include <vector>

#include "app/match/Casella.h"

namespace brenvale::chess {

class PezzoScacchi;

/// Squares along a side of the board.
inline constexpr int kLato = 8;

/// A square, and the piece on it, if any.
struct Casella : brenvale::Casella<PezzoScacchi> {
    using brenvale::Casella<PezzoScacchi>::Casella;

    /// Marks: building a move list sets them, and the end of a move clears them.
    bool enPassant = false;
    bool arrocco = false;
    Ref<PezzoScacchi> torreArrocco;
    Casella* casellaDoveLaTorreDeveAndareDopoArrocco = nullptr;
};

using Caselle = std::vector<Casella*>;

}  // namespace brenvale::chess
