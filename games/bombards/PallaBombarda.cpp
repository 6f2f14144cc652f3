/*
 * Carries a ball through one launch: flight, impact, a short rest and back to inactive. `Lancia`
 * starts the tweens and the `Volo` routine with the same duration, so the impact comes as the ball
 * arrives. The impact gathers the colliders round the ball, blows up the enemy soldiers among them
 * and hides the ball. `isLanciando` covers the whole span, the rest included, and `Lancia` undoes
 * what the last impact left behind.
 */
#include "games/bombards/PallaBombarda.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Physics2D.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/SoldatoMedievale.h"

namespace brenvale::bombards {
namespace {

/// The ball's scale at the top of its flight.
constexpr float kScalaInVolo = 1.3F;
constexpr float kDimensioneScoppio = 0.4F;
constexpr int kOrdineScoppio = 100;
constexpr float kVariazionePitch = 0.1F;
/// Seconds that a landed ball stays out, while its particles play.
constexpr float kTempoDopoImpatto = 1;

}  // namespace

void PallaBombarda::Lancia(Vec3 partenza, Vec3 arrivo, float tempo, Ref<Bombarda> lanciatore) {
    if (!bombarda) bombarda = lanciatore;
    // A ball still in flight or resting after its impact ignores a new launch.
    if (isLanciando) return;
    isLanciando = true;
    trail->clear();
    colliderInAria->setEnabled(true);
    // The last impact shrank the ball to nothing, so the full size must return before the scale
    // tween starts.
    node().setLocalScale(Vec3::one());
    VelmoTween::Cancella(tweenLancio);
    VelmoTween::Cancella(tweenScala);
    VelmoTween::Cancella(tweenOmbra);

    node().setPosition(partenza);
    tweenLancio = VelmoTween::Muovi(node(), arrivo, tempo);
    tweenLancio->SetCurvaAnimazione(TipoCurvaAnimazione::Lineare);
    tweenScala = VelmoTween::Punch(node(), kScalaInVolo, 1, tempo);
    tweenOmbra = VelmoTween::Valore(node(), offsetOmbraIniziale, offsetOmbraFinale, tempo);
    tweenOmbra->SetCurvaAnimazione(TipoCurvaAnimazione::BackIn).SetOnUpdate([this](float valore) {
        offsetOmbra = valore;
    });
    // Gives the shadow its starting offset without waiting for the tween's first update.
    offsetOmbra = offsetOmbraIniziale;
    // Switched on only after the move to the muzzle, so that no streak is drawn from the last
    // landing place.
    trail->setEmitting(true);
    startRoutine(Volo(tempo));
}

void PallaBombarda::onLateFrame() {
    // The offset is along world right, whichever way the ball is turned.
    ombra->setPosition(node().position() + Vec3::right() * offsetOmbra);
}

Routine PallaBombarda::Volo(float tempo) {
    co_await seconds(tempo);
    Impatto();
    co_await seconds(kTempoDopoImpatto);
    // Cleared before the ball goes inactive, so that its next use can be launched.
    isLanciando = false;
    node().setActive(false);
}

void PallaBombarda::Impatto() {
    colliderInAria->setEnabled(false);
    SvuotaColliderColpitiAllImpatto();
    const Vec3 qui = node().position();
    const std::optional<Layer> strato = Layer::find(layerSoldati);
    // If the layer's name is not found, nobody is hit, but the effects below still play.
    if (strato) {
        for (const Ref<Collider2D>& collider :
             Physics2D::overlapCircleAll({qui.x, qui.y}, raggioImpatto, LayerMask(*strato))) {
            // The limit counts colliders of both sides, before the enemy check below.
            if (colliderColpitiAllImpatto.size() == kMassimoColpiti) break;
            colliderColpitiAllImpatto.push_back(collider);
        }
    }
    for (const Ref<Collider2D>& collider : colliderColpitiAllImpatto) {
        if (!collider) continue;
        const Ref<SoldatoMedievale> soldato = collider->node().get<SoldatoMedievale>();
        // Spares the ball's own side. The active check also stops a soldier with several colliders
        // from exploding twice, since `Esplodi` deactivates it.
        if (soldato && soldato->node().isActive() && soldato->giocatore != bombarda->giocatore)
            soldato->Esplodi(qui);
    }

    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, qui, kDimensioneScoppio,
                                                kOrdineScoppio);
    particellaEsplosione->play();
    Play(suonoMassoRotto, 1, kVariazionePitch);
    trail->setEmitting(false);
    trail->clear();
    // Hides the ball while its node stays active, because `Volo` still has its last second to run.
    node().setLocalScale(Vec3::zero());
}

}  // namespace brenvale::bombards
