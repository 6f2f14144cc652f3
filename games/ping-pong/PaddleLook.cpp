/*
 * Turns and swells the paddle's picture according to where the paddle stands and how recently it
 * struck the ball.
 */
#include "games/ping-pong/PaddleLook.h"

#include <cmath>

#include "app/content/kit/sides.h"
#include "games/ping-pong/Pallina.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kLeanPerUnit = 5;  // Degrees, for each unit from the centre line.
constexpr float kLeanRate = 14;
constexpr float kFlickSeconds = 0.25F;
constexpr float kFlickDegrees = 32;
constexpr float kFlickGrowth = 0.16F;

}  // namespace

void PaddleLook::showStroke() {
    // The ball records its contact and its hitter before it raises eventoOnCollisione, so a
    // listener finds both up to date.
    if (paddle->pallina->ultimoCollisoreToccato == TipoCollisore::Tavolo) return;
    if (paddle->pallina->racchettaCheHaColpito == paddle) flick_ = 1;
}

void PaddleLook::onLateFrame() {
    const Vec3 place = paddle->node().position();
    const float toOwnRight = forSide(paddle->giocatore, place.xz()).x;
    lean_ = lerp(lean_, -kLeanPerUnit * toOwnRight, kLeanRate * Time::delta());
    flick_ = moveTowards(flick_, 0, Time::delta() / kFlickSeconds);

    // Squaring flick_ puts the peak at 0.71, about 0.07 s into the 0.25 s: the swing goes out
    // fast, comes back slowly, and is nil at both ends.
    const float swing = std::sin(kPi * flick_ * flick_);
    node().turned(uprightFor(paddle->giocatore) + lean_ - sign(lean_) * kFlickDegrees * swing);
    node().scaled(1 + kFlickGrowth * swing);

    // Once off, the hint stays off, even if the paddle returns to its exact start.
    gripHint->setActive(gripHint->isActive() && !paddle->CPU && place == start_);
    gripHint->scaled(1 + 0.12F * static_cast<float>(std::sin(6 * Time::now())));
}

}  // namespace brenvale::ping_pong
