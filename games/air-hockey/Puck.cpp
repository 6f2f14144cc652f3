/*
 * Turns the puck's contacts into effects and into news for the match: collisions are judged by
 * their speed, and a goal trigger stops the puck and awards the point.
 */
#include "games/air-hockey/Puck.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/air-hockey/layout.h"

namespace brenvale::air_hockey {
namespace {

constexpr float kPitchSpread = 0.1F;
constexpr float kVolume = 0.5F;
constexpr float kBurstSize = 0.3F;
constexpr int kBurstOrder = 500;

}  // namespace

void Puck::onCollisionBegin2D(const Contact2D& contact) {
    const float speed = contact.relativeVelocity.length();
    if (speed > velocitaSuono) Play(suono, 1, kPitchSpread, kVolume);
    // Sound and burst have separate thresholds; a fast hit on a rail may sound, but it neither
    // bursts nor tires the computer.
    if (speed <= velocitaVFX || !contact.collider->node().hasTag(kPaddleTag)) return;
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, node().position(), Vec3::back(),
                                       Vec3::up(), Color::black(), kBurstSize, kBurstOrder);
    controllerLivello->PuckCollisione();
}

void Puck::onTriggerBegin2D(const Contact2D& contact) {
    if (!contact.collider->node().hasTag(kGoalTag)) return;
    node().get<Body2D>()->setVelocity({});
    // Resetta turns the trail on again shortly after the puck has been moved.
    trailRenderer->setEmitting(false).clear();
    // The upper half is blue's, so a puck that goes in there scores for red.
    controllerLivello->Punto(node().position().y > 0 ? Giocatore::ROSSO : Giocatore::BLU);
}

}  // namespace brenvale::air_hockey
