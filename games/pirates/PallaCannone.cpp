/*
 * Keeps a ball's flight in `direzione` and `velocita`, which each physics step writes to the body.
 * A shield sets a new direction, a wall mirrors it and in time raises the speed, and a goal zone
 * tells the rules and puts the ball away. A gate moves the ball to a layer that the shields
 * ignore, until `Resetta` brings it back.
 */
#include "games/pirates/PallaCannone.h"

#include <algorithm>

#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/pirates/ControllerPirati.h"
#include "games/pirates/Scudo.h"
#include "games/pirates/layout.h"

namespace brenvale::pirates {
namespace {

/// How a shield sends a ball back: straight on, plus this much sideways per world unit off its middle, up
/// to one unit.
constexpr float kDeviazioneScudo = 0.65F;
/// Bounces that the speed waits for before it grows.
constexpr int kRimbalziSenzaAumento = 5;
constexpr float kDimensioneScoppio = 0.5F;
constexpr int kOrdineScoppio = 100;

}  // namespace

void PallaCannone::onPhysicsStep() {
    // Written anew at each step, so it replaces whatever speed a collision left on the body. Off a
    // shield's edge the direction is (0.65, 1), about 1.19 long, so a speed of 6 gives about 7.2.
    body->setVelocity(direzione.xy() * velocita);
}

void PallaCannone::onCollisionBegin2D(const Contact2D& contact) {
    if (contact.collider->node().get<Scudo>()) {
        ColpitoScudo(contact);
    } else if (contact.collider->node().hasTag(kWallTag)) {
        ColpitoMuro();
    }
}

void PallaCannone::ColpitoScudo(const Contact2D& contact) {
    const Ref<Collider2D> collider = contact.collider;
    // Only the other shield or a reset lets this one act again; a wall bounce does not.
    if (collider == ultimoColliderColpito) return;
    const Scudo& scudo = *collider->node().get<Scudo>();
    const Vec3 qui = node().position();
    const Vec3 daScudo = qui - scudo.node().position();
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, qui, -Vec3::forward(), daScudo.normalized(),
                                       Color::black(), kDimensioneScoppio, kOrdineScoppio);
    const Giocatore lato = scudo.Colpito();
    const float soglia = scudo.puntoDiNonRitornoPalla->position().y;
    const Vec3 laterale = Vec3::right() * clamp(daScudo.x, -1.F, 1.F) * kDeviazioneScudo;
    // Past the line the ball flies on unturned, though the burst and the ship's hit have already
    // happened. With blue's line at 6.5, a ball at y 6.1 and 0.5 right of the middle leaves along
    // (0.325, -1).
    if (IsBlu(lato) && qui.y < soglia) {
        direzione = Vec3::down() + laterale;
        eventoRimbalzo.invoke(qui);
    } else if (IsRosso(lato) && qui.y > soglia) {
        direzione = Vec3::up() + laterale;
        eventoRimbalzo.invoke(qui);
    }
    ultimoColliderColpito = collider;
}

void PallaCannone::ColpitoMuro() {
    const Vec3 normale = node().position().x < 0 ? Vec3::right() : Vec3::left();
    direzione = reflect(direzione, normale);
    direzione.z = 0;
    ++rimbalzi;
    // Reckoned from the starting speed, not the last one: from 6 with 0.6 a bounce, the sixth
    // gives 6.6 and the 29th meets the cap of 20.
    if (rimbalzi > kRimbalziSenzaAumento)
        velocita = clamp(
            velocitaIniziale + incrementoVelocita * static_cast<float>(rimbalzi - kRimbalziSenzaAumento), 0.F,
            velocitaMassima);
    eventoRimbalzo.invoke(node().position());
}

void PallaCannone::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (altro.hasTag(kBlueGoalTag)) {
        controller->Colpito(Giocatore::BLU);
        Esplodi();
    } else if (altro.hasTag(kRedGoalTag)) {
        controller->Colpito(Giocatore::ROSSO);
        Esplodi();
    } else if (altro.hasTag(kGateTag)) {
        CambiaLayer(kBallPastGateLayerName);
    }
}

void PallaCannone::Esplodi() {
    --controller->palleInGioco;
    eventoEsploso.invoke(node().position());
    Resetta();
    node().setActive(false);
}

// Leaves `direzione` and the position as they are, and counts on `onFirstFrame` having stored the
// starting speed.
void PallaCannone::Resetta() {
    CambiaLayer(kBallLayerName);
    rimbalzi = 0;
    ultimoColliderColpito = nullptr;
    velocita = velocitaIniziale;
}

void PallaCannone::CambiaLayer(std::string_view nome) {
    // An unknown name leaves the ball on its present layer.
    const std::optional<Layer> layer = Layer::find(nome);
    if (layer) node().onLayer(*layer);
}

}  // namespace brenvale::pirates
