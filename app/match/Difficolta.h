#pragma once

namespace brenvale {

enum class Difficolta : int { Easy = 0, Medium = 1, Hard = 2 };

/// How the computer's strength is worked out again after a change of score.
enum class TipoCalcoloDifficolta : int {
    Nessuno = 0,   ///< It stays as it is.
    Elastico = 1,  ///< It rises when red leads and falls when blue does.
    Casuale = 2,   ///< It is drawn from the level's range.
};

}  // namespace brenvale
