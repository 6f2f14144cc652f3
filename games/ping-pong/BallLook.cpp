/*
 * Turns the ball's state into sound, particles and size. A contact rings the table or sounds the
 * racket, louder with power; each late frame then places and scales this node from the ball's
 * height and the time since it died.
 */
#include "games/ping-pong/BallLook.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/sides.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ping-pong/Content.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kGrowthWithHeight = 0.14F;
constexpr float kSmashPower = 0.7F;
constexpr int kSmashSparks = 7;
constexpr float kHopHeight = 2;
constexpr float kHopsPerSecond = 4;
constexpr float kRollDamping = 2.5F;

}  // namespace

void BallLook::showContact(TipoCollisore contact) {
    if (contact == TipoCollisore::Tavolo) {
        bounceRing->emit(1);
        return;
    }
    const float power = ball->racchettaCheHaColpito->parametri.potenza;
    Play(sound::rubber, 1, 0, lerp(0.5F, 1, power));
    if (power < kSmashPower) return;
    Play(sound::smash);
    smashSparks->emit(kSmashSparks);
}

void BallLook::onLateFrame() {
    const float height = ball->node().position().y;
    // The velocity is per physics step, hence the division. Once the ball is down, the last value
    // stays for the roll.
    if (height > 0) roll_ = ball->velocita.withY(0) / kPhysicsStep;
    secondsDead_ = ball->IsCaduta() ? secondsDead_ + Time::delta() : 0;

    const float energy = std::exp(-kRollDamping * secondsDead_);
    const float hop = kHopHeight * energy * std::abs(std::sin(kPi * kHopsPerSecond * secondsDead_));
    // Sums a speed that fades as exp(-2.5 t), so a roll of 2 units a second ends 0.8 away. While
    // the ball lives, energy is 1 and both offset and hop are 0.
    node().at(roll_ * (1 - energy) / kRollDamping).scaled(1 + kGrowthWithHeight * (height + hop));
    showServeCue();
}

void BallLook::showServeCue() const {
    const Giocatore server = ball->giocatoreCheServe;
    serveCue->setEnabled(ball->isServing);
    serveCue->setSprite(bySide(server, art::serveRed, art::serveBlue));
    const float pulse = 1 + 0.08F * static_cast<float>(std::sin(7 * Time::now()));
    serveCue->node().turned(uprightFor(server)).scaled(pulse);
}

}  // namespace brenvale::ping_pong
