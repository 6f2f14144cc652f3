/*
 * Judges the cue ball's first contact with a body in each shot: records the kind of ball met, asks
 * the rules whether that is a foul, and shows a burst after a hard hit.
 */
#include "games/pool/PallaBiliardoBianca.h"

#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::pool {
namespace {

constexpr float kBurstSize = 0.4F;
constexpr int kBurstOrder = 250;

}  // namespace

void PallaBiliardoBianca::onCollisionBegin2D(const Contact2D& contact) {
    ControllerPool& match = *controllerLivello;
    if (!contact.body || match.biancaHaColpito) return;
    // Set before the tag is looked up, so later contacts leave early; nothing in this class clears
    // it.
    match.biancaHaColpito = true;
    const Ref<TagPallaBiliardo> tag = contact.collider->node().get<TagPallaBiliardo>();
    if (!tag) return;

    primaPallaColpita = tag->tipoPalla;
    if (match.IsFalloColpire(primaPallaColpita)) match.Fallo(match.turno);
    if (myRigidbody->speed() > sogliaVelocita) {
        VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, node().position(), Vec3::back(),
                                           -myRigidbody->velocity().normalized(), Color::black(), kBurstSize,
                                           kBurstOrder);
    }
}

}  // namespace brenvale::pool
