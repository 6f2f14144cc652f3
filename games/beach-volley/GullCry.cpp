/*
 * Asks each side's score watch every frame, picked by the side's own number, and plays the cry
 * when one reports a point.
 */
#include "games/beach-volley/GullCry.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/sides.h"

namespace brenvale::beach_volley {
namespace {

constexpr float kVolume = 0.7F;

}  // namespace

void GullCry::onFrame() {
    for (const Giocatore side : kSides) {
        if (scores_.at(static_cast<std::size_t>(side)).hasScored(*match, side)) Play(cry, 1, 0, kVolume);
    }
}

}  // namespace brenvale::beach_volley
