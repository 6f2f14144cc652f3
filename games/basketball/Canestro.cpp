/*
 * Passes a ball in the net on to the rules, at most once per lock-out, and answers a touch of the
 * rim with a sound and a burst.
 */
#include "games/basketball/Canestro.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics3d/Contact3D.h"

namespace brenvale::basketball {
namespace {

constexpr float kLockOut = 1;
constexpr float kRandomPitch = 0.1F;
constexpr float kBurstSize = 0.5F;
constexpr int kBurstOrder = 30;

}  // namespace

void Canestro::PallaInRete() {
    if (timerPallaInRete > 0) return;
    // Set before the rules are told, so further calls during the next second cannot score the same
    // ball twice.
    timerPallaInRete = kLockOut;
    controllerBasket->PallaInRete(*this);
}

void Canestro::ToccaBordo(const Contact3D& collisione) const {
    Play(suonoBordo, 1, kRandomPitch);
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, collisione.point, Vec3::up(),
                                       Vec3::forward(), Color::black(), kBurstSize, kBurstOrder);
}

void Canestro::onFrame() {
    if (timerPallaInRete >= 0) timerPallaInRete -= Time::delta();
}

}  // namespace brenvale::basketball
