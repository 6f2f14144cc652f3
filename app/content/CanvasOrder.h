#pragma once

/// The main scene's canvases, from the bottom up. A game's own canvas, at order 0, lies under the display of
/// its match.
namespace brenvale::CanvasOrder {

inline constexpr int kGameList = 0;
inline constexpr int kPanels = 10;
inline constexpr int kCountdown = 20;
inline constexpr int kMatchDisplay = 30;
/// Windows that come over the whole menu.
inline constexpr int kPopUps = 40;
/// The back key can bring it up while one of those windows is open.
inline constexpr int kExitNotice = 45;
inline constexpr int kAd = 50;
inline constexpr int kCover = 100;

}  // namespace brenvale::CanvasOrder
