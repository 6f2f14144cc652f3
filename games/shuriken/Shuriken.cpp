#include "games/shuriken/Shuriken.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Time.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/ParteTagliente.h"
#include "games/shuriken/layout.h"

namespace brenvale::shuriken {
namespace {

/// The share of its velocity that a slow star keeps in each physics step.
constexpr float kFrenata = 0.95F;
constexpr float kDimensionePresa = 0.25F;
constexpr float kDimensioneColpo = 0.3F;
constexpr int kOrdineEffetti = 100;
/// World units along x from a wall's contact toward the middle, where its spark shows.
constexpr float kSpostamentoColpo = 1.8F;
/// World units, the shadow's offset at `velocitaMassima`.
constexpr float kElevazioneMassima = 0.5F;
constexpr float kAlfaOmbra = 0.3F;
/// Seconds for the star to grow back.
constexpr float kTempoRinascita = 0.4F;
/// World units a second of the computer's throw.
constexpr float kVelocitaLancioCPU = 30;

void Alfa(const Ref<SpriteRenderer>& sprite, float alfa) {
    if (sprite) sprite->setColor(sprite->color().withAlpha(alfa));
}

}  // namespace

void Shuriken::onFirstFrame() {
    wasRaccolto = isRaccolto;
    oldSpawnGiocatore = Random::value() < 0.5F ? Giocatore::ROSSO : Giocatore::BLU;
    Rinasci();
}

void Shuriken::OnPress(const Tocco& /*tocco*/) {
    Prendi();
}

void Shuriken::OnRelease(const Tocco& /*tocco*/) {
    effetto = 0;
}

void Shuriken::Prendi() {
    myRigid->setVelocity({});
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::RadialePiccolo, node().position(),
                                                kDimensionePresa, kOrdineEffetti);
    Play(suonoPreso);
}

void Shuriken::PrendiCPU() {
    isRaccolto = true;
    Prendi();
}

void Shuriken::LanciaCPU(Vec2 direzione) {
    isRaccolto = false;
    myRigid->setVelocity(direzione.normalized() * kVelocitaLancioCPU);
}

void Shuriken::Rinasci() {
    // The side it was last seen on stays as it was, so that coming back on the other half is a crossing of
    // the middle line: it drops any hold, and opens the star to the fingers of that half.
    isRaccolto = false;
    myRigid->setVelocity({});
    if (trail) trail->clear();
    myRigid->setPosition({0, IsRosso(oldSpawnGiocatore) ? kRespawnY : -kRespawnY});
    oldSpawnGiocatore = Inverso(oldSpawnGiocatore);
    // The picture and its shadow grow, not the node, whose colliders would shrink with it.
    for (const Ref<Node>& parte : {sprite, ombra}) {
        if (!parte) continue;
        parte->setLocalScale(Vec3{});
        VelmoTween::Scala(parte, 1, kTempoRinascita)->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
    }
}

void Shuriken::AttivaInterazione() {
    scriptDraggable->setEnabled(true);
    scriptTouchable->setEnabled(true);
}

void Shuriken::DisattivaInterazione() {
    scriptDraggable->setEnabled(false);
    scriptTouchable->setEnabled(false);
}

void Shuriken::onFrame() {
    Raccolta();
    LineaDiMezzo();
    Aspetto();
    wasRaccolto = isRaccolto;
    oldY = node().position().y;
}

void Shuriken::Raccolta() {
    isRaccolto = scriptDraggable->numeroVincoli() > 0;
    if (isRaccolto == wasRaccolto) return;
    if (!isRaccolto) {
        if (trail) trail->setEmitting(true);
        if (scriptSuono) scriptSuono->setEnabled(true);
        return;
    }
    if (scriptSuono) {
        scriptSuono->myAudioSource->setVolume(0);
        scriptSuono->setEnabled(false);
    }
    if (trail) trail->setEmitting(false);
    effetto = 0;
}

void Shuriken::LineaDiMezzo() {
    // Compared with the last side it stood on, so that a frame exactly on the line hides no crossing.
    const float y = node().position().y;
    if (y == 0) return;
    const float lato = y > 0 ? 1.0F : -1.0F;
    if (lato == latoPrecedente) return;
    latoPrecedente = lato;
    Lascia();
    if (controller->GiocaCPU(Giocatore::BLU)) scriptTouchable->permettiSoloTocchiVirtuali = lato > 0;
}

void Shuriken::Lascia() {
    scriptTouchable->CancellaTuttiTocchi();
    if (scriptDraggable->numeroVincoli() == 0) return;
    scriptDraggable->DistruggiTuttiVincoli();
    // Dropped, not released: the body takes back its own drag, or the next throws would crawl.
    scriptDraggable->ApplicaOpzioniRigidbody(scriptDraggable->opzioniRigidbodyIniziali);
}

void Shuriken::Aspetto() {
    velocita = myRigid->speed();
    velocitaRotazione =
        isRaccolto ? 0 : VelmoFramework::Remap(velocita, 0, velocitaMassima, 0, velocitaRotazioneMassima);
    const float verso = myRigid->velocity().x > 0 ? 1.0F : -1.0F;
    const Vec3 euler = sprite->localEuler();
    sprite->setLocalEuler({euler.x, euler.y, euler.z + verso * Time::delta() * velocitaRotazione});
    if (ombra) ombra->setLocalRotation(sprite->localRotation());

    lerpSprite = std::clamp(velocitaRotazione / velocitaRotazioneMassima, 0.0F, 1.0F);
    lerpSpriteOmbra = kAlfaOmbra * lerpSprite;
    elevazioneOmbra = VelmoFramework::Remap(velocita, 0, velocitaMassima, 0, kElevazioneMassima);
    Alfa(spriteNormale, 1 - lerpSprite);
    Alfa(spriteFast, lerpSprite);
    Alfa(ombraNormale, kAlfaOmbra - lerpSpriteOmbra);
    Alfa(ombraFast, lerpSpriteOmbra);
}

void Shuriken::onLateFrame() {
    if (ombra) ombra->setLocalPosition({elevazioneOmbra, 0, 0});
}

void Shuriken::onPhysicsStep() {
    if (isRaccolto) return;
    if (velocita < velocitaMinima) {
        const Vec2 rallentata = myRigid->velocity() * kFrenata;
        // Below a crawl it stops, or it would creep for thousands of steps out of everyone's reach.
        myRigid->setVelocity(rallentata.length() < velocitaArresto ? Vec2{} : rallentata);
        return;
    }
    myRigid->addForce({effetto, 0});
}

void Shuriken::onCollisionBegin2D(const Contact2D& contact) {
    if (isRaccolto) return;
    Play(suonoClang);
    const float verso = node().position().x > 0 ? -1.0F : 1.0F;
    const Vec3 punto{contact.point.x + verso * kSpostamentoColpo, contact.point.y, 0};
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, punto, kDimensioneColpo,
                                                kOrdineEffetti);
}

void Shuriken::onTriggerBegin2D(const Contact2D& contact) {
    if (contact.collider->node().get<ParteTagliente>()) return;
    Rinasci();
}

}  // namespace brenvale::shuriken
