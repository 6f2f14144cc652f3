/*
 * Tells which side a Giocatore is and gives the opposite one; the using lines let code in brenvale
 * call the helpers without naming the inner namespace.
 */
#pragma once

#include "app/match/Giocatore.h"

namespace brenvale {

namespace MetodiStaticiBrenvale {

constexpr bool IsRosso(Giocatore giocatore) {
    return giocatore == Giocatore::ROSSO;
}
constexpr bool IsBlu(Giocatore giocatore) {
    return giocatore == Giocatore::BLU;
}
constexpr Giocatore Inverso(Giocatore giocatore) {
    return IsRosso(giocatore) ? Giocatore::BLU : Giocatore::ROSSO;
}

}  // namespace MetodiStaticiBrenvale

using MetodiStaticiBrenvale::Inverso;
using MetodiStaticiBrenvale::IsBlu;
using MetodiStaticiBrenvale::IsRosso;

}  // namespace brenvale
