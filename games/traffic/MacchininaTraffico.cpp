#include "games/traffic/MacchininaTraffico.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/traffic/ControllerTraffico.h"
#include "games/traffic/OstacoloTraffico.h"
#include "games/traffic/layout.h"

namespace brenvale::traffic {
namespace {

/// The smoke's entry of an unhurt car.
constexpr int kFumoIntatto = 3;
/// The body's colour with one and with no life to spare, as shares of `colore`.
constexpr float kColoreUnaVita = 0.8F;
constexpr float kColoreNessunaVita = 0.5F;
constexpr Color kColoreBruciato{0.2F, 0.2F, 0.2F, 1};
/// The computer flees a vehicle nearer than this, in world units.
constexpr float kRaggioSchivata = 5;
/// The engine's pitch falls by this share at a full pull backwards, and follows at this rate a second.
constexpr float kPitchPerSpinta = 0.1F;
constexpr float kLerpPitch = 10;
/// The bump's sound takes this channel, and is left out while it still plays one.
constexpr int kCanaleImpatto = 5;
constexpr float kPitchCasualeImpatto = 0.1F;
constexpr float kDimensioneImpatto = 0.25F;
constexpr int kOrdineImpatto = 300;
/// Seconds: the engine's fade when the match is decided and when a car explodes, and the waits before the
/// splash, the burnt body and the banner.
constexpr float kSpegnimentoBlocco = 1;
constexpr float kSpegnimentoEsplosione = 0.5F;
constexpr float kAnticipoSplash = 0.05F;
constexpr float kAttesaBruciato = 0.05F;
constexpr float kAttesaVittoria = 1;

}  // namespace

void MacchininaTraffico::Inizializza() {
    canMove = true;
    canTap = true;
    frequenzaCPU = frequenzaCPUMinima * controllerTraffico->difficoltaCalcolataInversa;
}

void MacchininaTraffico::OnJoystickKeep(Vec2 direzioneSchermo) {
    if (canTap && canMove) ApplicaMovimento(toWorld(direzioneSchermo));
}

void MacchininaTraffico::ApplicaMovimento(Vec2 direzioneMondo) const {
    const Vec2 forza = direzioneMondo * velocitaMovimento;
    myRigidbody->addForce({forza.x * modificatoreDirezione.x, forza.y * modificatoreDirezione.y});
}

void MacchininaTraffico::Blocca() {
    canMove = false;
    canTap = false;
    SpegniMotore(kSpegnimentoBlocco);
}

void MacchininaTraffico::SpegniMotore(float secondi) {
    if (VelmoTween::IsTweening(tweenMotore)) VelmoTween::Cancella(tweenMotore);
    tweenMotore = VelmoTween::Audio(motore, 0, secondi);
}

void MacchininaTraffico::onFirstFrame() {
    vite = viteMassime;
    meshMacchinina->setColor(colore);
    colori = {(colore * kColoreNessunaVita).withAlpha(1), (colore * kColoreUnaVita).withAlpha(1), colore};
    ImpostaFumo(kFumoIntatto);
}

void MacchininaTraffico::onFrame() {
    if (!canTap || !canMove) return;
    const float tempo = Time::delta();
    if (invincibile) {
        timerInvincibile += tempo;
        if (timerInvincibile > tempoInvincibile) invincibile = false;
    }
    const Vec2 leva = DirezioneJoystick();
    sterzo = leva.y;
    mesh->setUp(lerp(mesh->up(), InclinazioneMesh(), tempo * velocitaLerpSterzo));
    motore->setPitch(lerp(motore->pitch(), 1 - kPitchPerSpinta * leva.x, tempo * kLerpPitch));
}

// The computer pushes in the physics step, like the stick, so that its force does not follow the frame rate.
void MacchininaTraffico::onPhysicsStep() {
    if (CPU && canTap && canMove) GuidaCPU();
}

void MacchininaTraffico::GuidaCPU() {
    const Vec3 qui = node().position();
    Ref<OstacoloTraffico> vicino;
    float minima = kInfinity;
    for (const Ref<OstacoloTraffico>& ostacolo : controllerTraffico->ostacoli) {
        const float lontananza = distance(ostacolo->node().position(), qui);
        if (lontananza >= minima) continue;
        minima = lontananza;
        vicino = ostacolo;
    }
    const Vec3 veicolo = vicino->node().position();
    if (distance(veicolo.xy(), qui.xy()) < kRaggioSchivata) {
        direzione = (qui - veicolo).normalized();
        ApplicaMovimento(direzione.xy());
    } else if (timerCPU > frequenzaCPU) {
        timerCPU = 0;
        posizioneDaRaggiungere = Vec2::zero();
        direzione = (Vec3(posizioneDaRaggiungere, 0) - qui).normalized();
    } else {
        timerCPU += Time::delta();
        ApplicaMovimento(direzione.xy());
    }
}

Vec2 MacchininaTraffico::DirezioneJoystick() const {
    return toWorld(joystick->direzione);
}

Vec3 MacchininaTraffico::InclinazioneMesh() const {
    return lerp(rotazioneMeshSu->up(), rotazioneMeshGiu->up(), 0.5F - 0.5F * sterzo);
}

void MacchininaTraffico::ImpostaFumo(int voce) const {
    const auto indice = static_cast<std::size_t>(voce);
    particelleFumo->setRate(emissioneParticelleFumo.at(indice))
        .setStartColor(coloriParticelleFumo.at(indice));
}

void MacchininaTraffico::onCollisionBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (altro.hasTag(kCarTag)) Impatto(contact);
    if (!altro.hasTag(kTrafficTag) || invincibile) return;
    if (vite <= 0) {
        Esplodi();
    } else {
        Danno();
    }
}

void MacchininaTraffico::onTriggerBegin2D(const Contact2D& contact) {
    if (contact.collider->node().hasTag(kFallTag)) Cadi();
}

void MacchininaTraffico::Danno() {
    Play(suonoDanno);
    particelleDanno->play();
    --vite;
    meshMacchinina->setColor(colori.at(static_cast<std::size_t>(vite)));
    ImpostaFumo(vite + 1);
    invincibile = true;
    timerInvincibile = 0;
}

void MacchininaTraffico::Impatto(const Contact2D& contact) {
    if (isImbizzarrito) return;
    canTap = false;
    isImbizzarrito = true;
    startRoutine(Imbizzarrisci(contact.collider->node().position(), contact.point));
}

Routine MacchininaTraffico::Imbizzarrisci(Vec3 posizioneAltro, Vec2 puntoContatto) {
    const Vec2 spinta = (node().position() - posizioneAltro).normalized().xy();
    myRigidbody->addForce(spinta * potenzaRimbalzo);
    Play(suonoImpatto, 1, kPitchCasualeImpatto, 1, kCanaleImpatto, /*waitForComplete=*/true,
         /*playOnEmptyChannel=*/false);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, Vec3(puntoContatto, 0),
                                                kDimensioneImpatto, kOrdineImpatto);
    ApplicaMovimento(spinta);
    sterzo = spinta.y;
    mesh->setRotation(Quat::lookRotation(Vec3::forward(), InclinazioneMesh()));
    // Step by step rather than frame by frame, for the same reason as the computer's pushes.
    float trascorso = 0;
    while (trascorso < tempoImbizzarrito) {
        co_await nextPhysicsStep();
        trascorso += Time::delta();
        ApplicaMovimento(spinta);
    }
    isImbizzarrito = false;
    canTap = true;
}

// A car that falls or explodes first decides the match there and then: the controller is told at once, and
// whatever befalls the other car later changes nothing, even a wreck that ends before this fall does.
void MacchininaTraffico::Cadi() {
    if (isCadendo || isEsplodendo || controllerTraffico->partitaDecisa) return;
    isCadendo = true;
    particelleFumo->stop();
    canMove = false;
    canTap = false;
    myRigidbody->setKinematic(false);
    controllerTraffico->BloccaTempo();
    SpegniMotore(velocitaCaduta);
    VelmoTween::Scala(mesh, 0, velocitaCaduta)->SetCurvaAnimazione(curvaAnimazioneCaduta);
    startRoutine(Caduta());
}

Routine MacchininaTraffico::Caduta() {
    co_await realSeconds(velocitaCaduta - kAnticipoSplash);
    Play(suonoSplash);
    particelleSpruzzo->play();
    controllerTraffico->Vittoria(Inverso(giocatore), kAttesaVittoria);
}

void MacchininaTraffico::Esplodi() {
    if (isCadendo || isEsplodendo || controllerTraffico->partitaDecisa) return;
    isEsplodendo = true;
    controllerTraffico->BloccaTempo();
    Play(suonoEsplosione);
    particelleFumo->stop();
    SpegniMotore(kSpegnimentoEsplosione);
    particelleEsplosione->play();
    startRoutine(Esplosione());
}

Routine MacchininaTraffico::Esplosione() {
    co_await realSeconds(kAttesaBruciato);
    meshMacchinina->setColor(kColoreBruciato);
    controllerTraffico->Vittoria(Inverso(giocatore), kAttesaVittoria);
}

}  // namespace brenvale::traffic
