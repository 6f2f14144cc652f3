/*
 * Moves a paddle and holds the stroke that the ball reads on contact. A finger sets the position
 * and the stroke together in OnKeep. The computer chases the ball in each physics step instead,
 * and its stroke is drawn in CPUCaso when the ball calls it. The chase uses positive depths, so it
 * suits blue's end only.
 */
#include "games/ping-pong/Racchetta.h"

#include <sstream>

#include "engine/math/Random.h"
#include "games/ping-pong/Pallina.h"

namespace brenvale::ping_pong {
namespace {

// Distances from the net.
constexpr float kNearest = 5;
constexpr float kFarthest = 20;
constexpr float kServingDepth = 8;
constexpr float kWaitingDepth = 15;
constexpr float kNearestReturn = 10;

constexpr float kRoomBehindBall = 4;
constexpr float kLeastPower = -0.5F;
constexpr float kErrorChance = 0.125F;
constexpr float kErrorRadius = 2;
constexpr float kWidestDirection = 0.8F;

}  // namespace

void Racchetta::Parametri::LogParametri() const {
    std::ostringstream line;
    line << "Spin: " << spin << "   Potenza: " << potenza << "   Direzione: " << direzione;
    Log::info(line.str());
}

void Racchetta::OnKeep(const Tocco& tocco) {
    if (!controllerLivello->canTap || CPU || !tocco.isOnGameObject) return;
    const float ownEnd = IsRosso(giocatore) ? -1 : 1;
    const Vec3 finger = tocco.posizioneWorld;
    // Multiplying by ownEnd before and after lets one range serve both ends: red's finger at z -3
    // becomes 3, is held at 5 and ends as -5, so the paddle cannot cross the net.
    const Vec3 target{finger.x, altezzaRacchetta, ownEnd * clamp(ownEnd * finger.z, kNearest, kFarthest)};
    node().setPosition(lerp(node().position(), target, lerpVelocitaRacchetta));
    ImpostaParametri(tocco.deltaPosizioneWorld, -ownEnd * tocco.deltaPosizioneWorld.z);
}

void Racchetta::CPUCaso() {
    // One draw in eight puts the paddle off by up to 2 units as it goes for the next ball; the
    // others clear the last error.
    offsetCasualeCPU =
        Random::value() < kErrorChance ? Random::onUnitSphere().withY(0) * kErrorRadius : Vec3{};
    parametri.direzione = Random::range(-kWidestDirection, kWidestDirection);
    velocitaCPU = Random::range(intervalloVelocitaCPU.x, intervalloVelocitaCPU.y);
    parametri.potenza = controllerLivello->difficoltaCalcolata;
}

void Racchetta::CalcolaParametri() {
    ImpostaParametri(spostamento_, spostamento_.z);
}

void Racchetta::onPhysicsStep() {
    if (CPU && controllerLivello->canTap) SeguiPallina();
    spostamento_ = node().position() - oldPosizione_;
    oldPosizione_ = node().position();
}

void Racchetta::ImpostaParametri(Vec3 spostamento, float spinta) {
    // Spin and power grow with the length of the move, but direction does not: 0.3 across and 0.4
    // forwards give a spin of 0.3, a power of 0.4 and a direction of 0.6.
    parametri = {.spin = clamp(spostamento.x, -1, 1),
                 .direzione = spostamento.normalized().x,
                 .potenza = clamp(spinta, kLeastPower, 1)};
}

void Racchetta::SeguiPallina() {
    Vec3 aim{TraIVincoli(pallina->node().position().x), 0, ProfonditaCPU()};
    // Only a stroke clears the error, so it could keep the paddle off its own serve for ever.
    if (!pallina->isServing) aim += offsetCasualeCPU;
    // Limited a second time, as the error may have pushed x past the bounds.
    posizionePallinaCPU = aim.withX(TraIVincoli(aim.x));
    node().setPosition(
        lerp(node().position(), posizionePallinaCPU, controllerLivello->difficoltaCalcolata * velocitaCPU));
}

float Racchetta::ProfonditaCPU() const {
    if (pallina->isServing) return kServingDepth;
    const float z = pallina->node().position().z;
    // A ball at z 3 gives 10, one at 12 gives 16, and one at 18 gives 20.
    return z < 0 ? kWaitingDepth : clamp(z + kRoomBehindBall, kNearestReturn, kFarthest);
}

float Racchetta::TraIVincoli(float x) const {
    return clamp(x, controllerLivello->vincoloSX->position().x, controllerLivello->vincoloDX->position().x);
}

}  // namespace brenvale::ping_pong
