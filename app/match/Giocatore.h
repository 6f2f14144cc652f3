#pragma once

namespace brenvale {

/// Red plays from the lower end of the screen. Blue plays from the upper end, and is the computer's side.
enum class Giocatore : int { ROSSO = 0, BLU = 1 };

}  // namespace brenvale
