/*
 * Drives one roller: turns a direction into heading, push and texture spin, and starts and ends
 * its power-ups. Inizializza must run first, as it makes the material that Muovi writes to and
 * stores the values that the Togli methods restore. From then on onFrame ages the power-ups, stops
 * the spin while canTap is false, and otherwise steers a computer's roller through Muovi.
 */
#include "games/paint/RulloPittura.h"

#include <utility>

#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "games/paint/PitturaPowerUp.h"

namespace brenvale::paint {
namespace {

constexpr float kResizeSeconds = 0.3F;
constexpr float kShortestThought = 0.5F;
constexpr float kAimError = 0.2F;

}  // namespace

void RulloPittura::onFirstFrame() {
    // By then the controller knows who plays, and how well.
    VelmoFramework::InvokeNextFrame(this, callback(this, &RulloPittura::Inizializza));
}

void RulloPittura::Inizializza() {
    inizializzato = true;
    materialeRullo = std::make_shared<Material>(*materialeRulloBase);
    meshTextureRullo->setMaterial(materialeRullo);
    spriteRullo->setColor(Controller::Instance()->PrendiColoreGiocatore(giocatore));
    velocitaMovimentoAttuale = velocitaMovimento;
    dragIniziale = myRigid->drag();
    if (controller->GiocaCPU(giocatore)) scriptLimitaVelocita->velocitaMassima *= controller->difficolta;
    // Read after the computer's scaling, so the end of a speed power-up restores the scaled limit:
    // 4.4 at a difficolta of 0.5 comes back as 2.2.
    velocitaMassimaIniziale = scriptLimitaVelocita->velocitaMassima;
    scalaIniziale = node().localScale().y;
    direzioneRandom = Vec2::down();
}

void RulloPittura::Muovi(Vec2 direzione) {
    if (!controller->canTap || direzione == Vec2::zero()) return;
    const Quat heading = Quat::lookRotation(direzione, -Vec3::forward());
    // The share of the remaining angle turned this frame: at velocitaGirata 10 and a frame of 0.02
    // s it is 0.2, so the turn slows as it nears the heading.
    meshRullo->setRotation(slerp(meshRullo->rotation(), heading, Time::delta() * velocitaGirata));
    // Pushes along the heading reached so far, not along direzione, so the roller swings round in
    // a curve.
    myRigid->addForce(meshRullo->forward().xy() * velocitaMovimentoAttuale * Time::delta());
    materialeRullo->setNumber(kVelocita, direzione.length() * velocitaRotazioneTexture);
}

void RulloPittura::OnRelease() {
    if (materialeRullo) materialeRullo->setNumber(kVelocita, 0);
}

void RulloPittura::MettiPowerUpVelocita() {
    timerVelocita = 0;
    // The timer is already back at zero here, so a repeat renews the time without restarting the
    // particles.
    if (std::exchange(powerUpVelocita, true)) return;
    velocitaMovimentoAttuale = velocitaDurantePowerUp;
    myRigid->setDrag(linearDragDurantePowerUp);
    scriptLimitaVelocita->velocitaMassima = velocitaMassimaDurantePowerUp;
    particelleVelocita->play();
}

void RulloPittura::TogliPowerUpVelocita() {
    powerUpVelocita = false;
    velocitaMovimentoAttuale = velocitaMovimento;
    myRigid->setDrag(dragIniziale);
    scriptLimitaVelocita->velocitaMassima = velocitaMassimaIniziale;
    particelleVelocita->stop();
}

void RulloPittura::MettiPowerUpIngrandimento() {
    timerIngrandimento = 0;
    if (std::exchange(powerUpIngrandimento, true)) return;
    VelmoTween::Scala(node(), scalaIngrandimento, kResizeSeconds);
}

void RulloPittura::TogliPowerUpIngrandimento() {
    powerUpIngrandimento = false;
    VelmoTween::Scala(node(), scalaIniziale, kResizeSeconds);
}

void RulloPittura::PowerUpBomba() {
    particelleBomba->play();
}

void RulloPittura::onFrame() {
    if (!inizializzato) return;
    ConsumaPowerUp();
    if (!controller->canTap) {
        OnRelease();
    } else if (controller->GiocaCPU(giocatore)) {
        GuidaCPU();
    }
}

void RulloPittura::onTriggerBegin2D(const Contact2D& contact) {
    const Ref<PitturaPowerUp> powerUp = contact.collider->node().get<PitturaPowerUp>();
    if (!powerUp || !powerUp->attivo) return;
    powerUp->Raccolto(giocatore);
    switch (powerUp->tipoPowerUp) {
        case PitturaPowerUp::TipoPowerUp::Velocita: return MettiPowerUpVelocita();
        case PitturaPowerUp::TipoPowerUp::Ingrandimento: return MettiPowerUpIngrandimento();
        case PitturaPowerUp::TipoPowerUp::Bomba: return PowerUpBomba();
    }
}

void RulloPittura::ConsumaPowerUp() {
    if (powerUpVelocita) {
        timerVelocita += Time::delta();
        if (timerVelocita > durataVelocita) TogliPowerUpVelocita();
    }
    if (powerUpIngrandimento) {
        timerIngrandimento += Time::delta();
        if (timerIngrandimento > durataIngrandimento) TogliPowerUpIngrandimento();
    }
}

void RulloPittura::GuidaCPU() {
    timerCPU += Time::delta();
    // Between choices the last heading is kept, even if the power-up has gone. A
    // difficoltaCalcolataInversa of 0.3 gives a new choice about every 0.8 s.
    if (timerCPU > controller->difficoltaCalcolataInversa + kShortestThought) {
        direzioneRandom = ScegliDirezione();
        timerCPU = 0;
    }
    Muovi(direzioneRandom);
}

// A power-up on the floor comes first, then wandering inside boxPowerUp, and outside it the way
// back to the origin: from (3, -4) that is (-3, 4). The length doesn't change the push, only the
// spin that Muovi sets, which Pace clamps.
Vec2 RulloPittura::ScegliDirezione() const {
    const Vec3 here = node().position();
    // The error is at most 0.2 units whatever the distance, so it bends the aim by up to about six
    // degrees at 2 units, and by more up close.
    if (controller->powerUpInCampo)
        return (controller->powerUp->node().position() - here + Random::onUnitSphere() * kAimError).xy();
    if (controller->boxPowerUp.IsPositionInside(here))
        return Random::onUnitSphere().xy() * controller->difficolta;
    return -here.xy();
}

}  // namespace brenvale::paint
