#pragma once

#include "engine/math/Color.h"

/// The colours that the whole app is painted in. Red and blue belong to the players.
namespace brenvale::Palette {

inline constexpr Color kInk = Color::hex(0x26233A);
inline constexpr Color kCream = Color::hex(0xFFF6E5);
inline constexpr Color kRed = Color::hex(0xF0644E);
inline constexpr Color kBlue = Color::hex(0x2F74C0);
inline constexpr Color kSun = Color::hex(0xFFC53D);
inline constexpr Color kLeaf = Color::hex(0x58B368);
inline constexpr Color kSea = Color::hex(0x4CC3D9);
inline constexpr Color kPlum = Color::hex(0x8E6BBF);
inline constexpr Color kWood = Color::hex(0xC98B53);
inline constexpr Color kIce = Color::hex(0xE6F6FA);

}  // namespace brenvale::Palette
