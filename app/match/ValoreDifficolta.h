#pragma once

#include "app/match/Difficolta.h"

namespace brenvale {

/// One tuning number for each level.
struct ValoreDifficolta {
    float valoreEasy = 0;
    float valoreMedium = 0;
    float valoreHard = 0;

    constexpr float PrendiValore(Difficolta difficolta) const {
        if (difficolta == Difficolta::Hard) return valoreHard;
        return difficolta == Difficolta::Medium ? valoreMedium : valoreEasy;
    }
};

}  // namespace brenvale
