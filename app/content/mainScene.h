#pragma once

#include <span>

#include "app/shell/Gioco.h"

namespace brenvale {

class Scene;

/// The loading cover, until the main scene is ready.
void firstScene(Scene& scene);
/// The managers, the menu and the display of a match. It has no camera: each game brings its own.
void mainScene(Scene& scene, std::span<const Gioco> games);

}  // namespace brenvale
