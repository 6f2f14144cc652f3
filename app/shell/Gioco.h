#pragma once

#include <string>

#include "app/services/StringaTradotta.h"
#include "engine/content/Sprite.h"
#include "engine/math/Color.h"

namespace brenvale {

/// What the menu knows of a game.
struct Gioco {
    /// Names the game's tree under the resource folder "Giochi/", and its analytics event.
    std::string id{};
    StringaTradotta nome{};
    StringaTradotta descrizione{};
    /// A square picture, 4 by 4 units, with a transparent background: it is shown on `coloreSfondoGioco`.
    Sprite immagineHeader{};
    Color coloreSfondoGioco{};
    /// With no link the panel shows no tutorial button.
    std::string tutorialYoutube{};
};

}  // namespace brenvale
