/*
 * Turns the wind's look on and off: the sound fades over a second, while the rate of leaves
 * changes at once.
 */
#include "games/minigolf/VentoMinigolf.h"

#include <array>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"

namespace brenvale::minigolf {

void VentoMinigolf::MettiRotazioneCaso() {
    constexpr std::array kAngoli{0.F, kAngoloVento, -kAngoloVento};
    // Sets the angle outright, so gusts do not add up; the same angle may come twice running.
    node().setLocalEuler({0, 0, kAngoli.at(static_cast<std::size_t>(Random::range(0, 3)))});
}

void VentoMinigolf::AccendiVento() const {
    VelmoTween::Audio(suonoVento, 1, kTempoVolume);
    particellaVento->setRate(kParticelleAlSecondo);
}

void VentoMinigolf::SpegniVento() const {
    VelmoTween::Audio(suonoVento, 0, kTempoVolume);
    particellaVento->setRate(0);
}

}  // namespace brenvale::minigolf
