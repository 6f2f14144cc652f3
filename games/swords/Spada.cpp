#include "games/swords/Spada.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/scene/Time.h"
#include "games/swords/ControllerSpade.h"

namespace brenvale::swords {
namespace {

/// World units: a release whose smoothed last motion is shorter than this drops the sword.
constexpr float kSogliaLancio = 0.05F;
/// Seconds to draw the sword upright.
constexpr float kTempoSfodera = 0.15F;
/// A dropped sword falls this many world units back toward its end in this many seconds, turning and
/// fading as it goes; its shadow goes at once.
constexpr float kCaduta = 10;
constexpr float kTempoCaduta = 1;
constexpr float kTempoOmbra = 0.1F;
/// A thrown sword flies this many world units in this many seconds, turning into its flight at once.
constexpr float kVolo = 40;
constexpr float kTempoVolo = 0.7F;
constexpr float kTempoVirata = 0.07F;
/// The clang waits while this channel plays, and takes this one when none is idle.
constexpr int kCanaleOccupato = 5;
constexpr int kCanaleRiserva = 10;
/// The clang's pitch spread, and the camera's jolt at a break, in seconds.
constexpr float kVariazionePitch = 0.1F;
constexpr float kScossaRottura = 0.1F;

/// The rotation whose up vector points along `verso`.
Quat ConSuVerso(Vec2 verso) {
    return Quat::fromEuler({0, 0, std::atan2(-verso.x, verso.y) * 180 / std::numbers::pi_v<float>});
}

void SetAlfa(const Ref<SpriteRenderer>& sprite, float alfa) {
    if (sprite) sprite->setColor(sprite->color().withAlpha(alfa));
}

}  // namespace

void Spada::onFirstFrame() {
    posizione = oldPosizione = mesh->position().xy();
    colliderLama->setEnabled(false);
    triggerSpada->setActive(false);
    DimensioneTrigger(/*tenuta=*/false);
}

void Spada::onFrame() {
    posizione = mesh->position().xy();
    velocita = posizione - oldPosizione;
    inclinazione = std::clamp(modificatoreInclinazione * velocita.x, -1.0F, 1.0F);
    if (canAnimate) {
        const Quat voluta = slerp(rotazioneMassimaSinistra->rotation(), rotazioneMassimaDestra->rotation(),
                                  std::clamp(inclinazione + 0.5F, 0.0F, 1.0F));
        mesh->setRotation(
            slerp(mesh->rotation(), voluta, std::clamp(Time::delta() * velocitaLerp, 0.0F, 1.0F)));
    }
    oldPosizione = posizione;
}

void Spada::SetInteractable(bool valore) {
    interactable = valore;
    triggerSpada->setActive(valore);
}

void Spada::DimensioneTrigger(bool tenuta) {
    colliderTrigger->setSize(tenuta ? Vec2{dimensioneTriggerPresa, dimensioneTriggerPresa}
                                    : dimensioneTrigger);
}

void Spada::OnPress(const Tocco& tocco) {
    if (!controllerSpade->canTap || presa) return;
    presa = true;
    toccoCheHaPreso = tocco.fingerId;
    DimensioneTrigger(/*tenuta=*/true);
    Sfodera();
}

void Spada::Sfodera() {
    VelmoTween::Ruota(mesh, direzioneDritto->rotation(), kTempoSfodera)
        ->SetOnComplete(Ref<Spada>(this), &Spada::Sfoderato);
    colliderLama->setEnabled(true);
}

void Spada::OnKeep(const Tocco& tocco) {
    if (!controllerSpade->canTap || !presa || tocco.fingerId != toccoCheHaPreso) return;
    Vec3 voluto = tocco.posizioneWorld;
    // The grip stays in its own half: on the middle line when the finger is past it.
    if (IsRosso(giocatore) ? voluto.y > 0 : voluto.y < 0) voluto.y = 0;
    voluto.z = mesh->position().z;
    mesh->setPosition(
        lerp(mesh->position(), voluto, std::clamp(Time::delta() * velocitaLerpMovimento, 0.0F, 1.0F)));
}

void Spada::OnRelease(const Tocco& tocco) {
    // Only the finger that drew the sword lets it go: one that went down on it before play opened holds
    // nothing.
    if (!controllerSpade->canTap || !presa || tocco.fingerId != toccoCheHaPreso) return;
    const Vec2 moto = tocco.deltaPosizioneWorldSmooth.xy();
    canAnimate = false;
    presa = false;
    SetInteractable(false);
    VelmoTween::Cancella(mesh);
    if (moto.length() < kSogliaLancio)
        Lascia();
    else
        Lancia(moto.normalized());
    controllerSpade->CreaSpada(giocatore);
}

void Spada::OnCancel(const Tocco& /*tocco*/) {
    presa = false;
    DimensioneTrigger(/*tenuta=*/false);
}

void Spada::Lascia() {
    const Vec2 verso = IsRosso(giocatore) ? Vec2{0, -1} : Vec2{0, 1};
    VelmoTween::Muovi(mesh, mesh->position() + Vec3(verso * kCaduta, 0), kTempoCaduta)
        ->SetCurvaAnimazione(TipoCurvaAnimazione::BackIn);
    VelmoTween::Ruota(mesh, ConSuVerso(verso), kTempoCaduta);
    VelmoTween::Alpha(spriteRendererLamaIntera, 0, kTempoCaduta);
    VelmoTween::Alpha(spriteRendererElsa, 0, kTempoCaduta);
    VelmoTween::Alpha(spriteMeshOmbra, 0, kTempoOmbra);
    colliderLama->setEnabled(false);
}

void Spada::Lancia(Vec2 direzione) {
    VelmoTween::Muovi(mesh, mesh->position() + Vec3(direzione * kVolo, 0), kTempoVolo)
        ->SetOnComplete(Ref<Spada>(this), &Spada::Disattiva);
    VelmoTween::Ruota(mesh, ConSuVerso(direzione), kTempoVirata);
    if (!isRotta) controllerSpade->SpadaLanciata();
    if (IsRosso(giocatore)) controllerSpade->LanciaSpadaRossa();
}

void Spada::Disattiva() {
    node().setActive(false);
}

void Spada::Rompi() {
    if (isBreaking) return;
    isBreaking = true;
    if (!AudioManager::Instance()->IsChannelPlaying(kCanaleOccupato))
        Play(controllerSpade->suoniClang, 1, kVariazionePitch, 1, kCanaleRiserva);
    SetAlfa(spriteRendererLamaIntera, 0);
    containerLamaSpezzata->setActive(true);
    animazioneSpadaRotta->play();
    // The pieces stay where the blade broke, whatever the hilt does next.
    containerLamaSpezzata->setParent(controllerSpade->containerSpade);
    controllerSpade->ScuotiCamera(kScossaRottura);
    colliderLama->setEnabled(false);
    VelmoTween::Alpha(spriteMeshOmbra, 0, kTempoOmbra);
    isRotta = true;
}

void Spada::Colora() {
    const Color colore = IsRosso(giocatore) ? coloreRosso : coloreBlu;
    for (const Ref<SpriteRenderer>& sprite : {spriteRendererElsa, spriteRendererLamaIntera})
        if (sprite) sprite->setColor(colore);
    for (const Ref<SpriteRenderer>& pezzo : spriteRendererPezziRotti)
        if (pezzo) pezzo->setColor(colore);
}

}  // namespace brenvale::swords
