#pragma once

#include <array>

#include "app/content/Palette.h"
#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/math/Vec3.h"

namespace brenvale {

inline constexpr std::array kSides{Giocatore::ROSSO, Giocatore::BLU};

template <class T>
constexpr T bySide(Giocatore side, T red, T blue) {
    return IsRosso(side) ? red : blue;
}

constexpr Color colorOf(Giocatore side) {
    return bySide(side, Palette::kRed, Palette::kBlue);
}

/// A place given for red, or the same place as blue sees it from the other end of a 2D field.
constexpr Vec2 forSide(Giocatore side, Vec2 redsPlace) {
    return bySide(side, redsPlace, -redsPlace);
}

/// The same for a game that is played on the x-z plane.
constexpr Vec3 atEnd(Giocatore side, Vec3 redsPlace) {
    return bySide(side, redsPlace, Vec3{-redsPlace.x, redsPlace.y, -redsPlace.z});
}

/// Degrees about z that make a picture read upright for the side.
constexpr float uprightFor(Giocatore side) {
    return bySide(side, 0.F, 180.F);
}

}  // namespace brenvale
