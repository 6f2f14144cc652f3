#pragma once

#include <vector>

#include "app/match/Casella.h"

namespace brenvale::checkers {

class PezzoDama;

/// Squares along a side of the board.
inline constexpr int kLato = 8;

/// A square, and the man or king on it, if any.
using Casella = brenvale::Casella<PezzoDama>;
using Caselle = std::vector<Casella*>;

}  // namespace brenvale::checkers
