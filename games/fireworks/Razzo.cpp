#include "games/fireworks/Razzo.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/sides.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Time.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/DragoCinese.h"
#include "games/fireworks/FireworkPowerUp.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/layout.h"

namespace brenvale::fireworks {
namespace {

/// Seconds for the rocket to grow into its slot and to shrink in a blast; real seconds of the blast.
constexpr float kSecondiScala = 0.1F;
constexpr float kSecondiEsplosione = 0.3F;
/// Blue's launch is a little lower, so that the two sides sound apart.
constexpr float kPitchPartenzaBlu = 0.9F;

}  // namespace

void Razzo::Inizializza(Giocatore side) {
    giocatore = side;
    spriteRazzo->setColor(girandola->controllerFireworks->controller->PrendiColoreGiocatore(side));
    inizializzato = true;
}

void Razzo::Spawna() {
    bloccato = true;
    VelmoTween::ScalaX(mesh, 1, kSecondiScala);
    Node& self = node();
    self.setParent(girandola->girandola);
    self.setPosition(girandola->incavo->position());
    self.setRotation(girandola->incavo->rotation());
    self.setActive(true);
}

void Razzo::Pronto() {
    isPartito = false;
    bloccato = true;
}

void Razzo::Parti() {
    bloccato = false;
    isPartito = true;
    Play(suonoPartenza, bySide(giocatore, 1.0F, kPitchPartenzaBlu));
    particelleFuoco->play();
}

void Razzo::onFrame() {
    if (!isPartito || bloccato) return;
    Node& self = node();
    const float dt = Time::delta();
    self.setRotation(slerp(self.rotation(), girandola->node().rotation(), dt * velocitaCorrezione));
    self.moveBy(self.up() * velocitaRazzo * dt);
}

void Razzo::onTriggerBegin2D(const Contact2D& contact) {
    if (!inizializzato) return;
    const Node& other = contact.collider->node();
    if (other.hasTag(kHeadTag)) {
        if (contact.body) {
            if (const Ref<DragoCinese> drago = contact.body->node().get<DragoCinese>()) drago->Ridi();
        }
        Esplodi();
    } else if (other.hasTag(kPassTag)) {
        return;
    } else if (other.hasTag(kPowerUpTag)) {
        if (const Ref<FireworkPowerUp> powerUp = other.get<FireworkPowerUp>()) powerUp->Preso();
        girandola->SpawnaDrago();
    } else {
        Esplodi();
    }
}

void Razzo::Esplodi() {
    if (isEsplodendo) return;
    isEsplodendo = true;
    girandola->FermaSparo();
    bloccato = true;
    // The blast lives outside the rocket, so that it outlasts the rocket's hiding.
    particelleEsplosione->node().setPosition(node().position());
    particelleEsplosione->play();
    VelmoTween::ScalaX(mesh, 0, kSecondiScala);
    particelleFuoco->stop();
    if (!suoniEsplosione.empty()) Play(suoniEsplosione);
    // The wheel waits out the blast, since the rocket hides itself at its end.
    girandola->startRoutine(Esplosione());
}

Routine Razzo::Esplosione() {
    co_await realSeconds(kSecondiEsplosione);
    isEsplodendo = false;
    node().setActive(false);
    girandola->CreaRazzo(0);
}

}  // namespace brenvale::fireworks
