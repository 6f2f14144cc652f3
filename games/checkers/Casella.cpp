/*
 * Tells which side holds a square; an empty one belongs to neither, so both tests ask about
 * occupancy first.
 */
#include "games/checkers/Casella.h"

#include "app/match/MetodiStaticiBrenvale.h"
#include "games/checkers/PezzoDama.h"

namespace brenvale::checkers {

bool Casella::IsRossa() const {
    return IsOccupata() && brenvale::IsRosso(pezzoSopra->giocatore);
}

bool Casella::IsBlu() const {
    return IsOccupata() && brenvale::IsBlu(pezzoSopra->giocatore);
}

}  // namespace brenvale::checkers
