#include "games/whack-a-mole/ControllerWhackAMole.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/whack-a-mole/BucaTalpa.h"

namespace brenvale::whack_a_mole {
namespace {

/// The burst under a finger, in the size of a VFXManager burst, and its sorting order.
constexpr float kTapBurstSize = 0.3F;
constexpr int kTapBurstOrder = 100;
/// A miss: its pitch wanders by up to this much either way, at this volume.
constexpr float kMissPitchSpread = 0.1F;
constexpr float kMissVolume = 0.7F;
/// The channel that a mole coming up takes when it is free.
constexpr int kGroundChannel = 5;
/// Seconds from the winning hit to the banner.
constexpr float kUntilVictory = 1;
/// The computer at strength 0: how far off the middle it aims, in hole radii, and how much later than at
/// full strength it taps, in seconds.
constexpr float kCPUAimError = 1.5F;
constexpr float kCPUExtraDelay = 1.5F;
/// Seconds from a blue mole starting up to the tap of a computer at full strength.
constexpr float kCPUDelay = 0.2F;

}  // namespace

void ControllerWhackAMole::Avvio() {
    ControllerLivello::Avvio();
    listaTalpeNascoste.clear();
    sogliaTempo = Random::range(intervalloTempo.x, intervalloTempo.y);
    prossimoColore = Random::value() < 0.5F ? Giocatore::ROSSO : Giocatore::BLU;
    intervalloTempo = intervalloTempoFacile;
}

void ControllerWhackAMole::onFrame() {
    if (!canTap) return;
    timer += Time::delta();
    if (timer < sogliaTempo) return;
    EsciTalpa();
    timer = 0;
    sogliaTempo = Random::range(intervalloTempo.x, intervalloTempo.y);
}

void ControllerWhackAMole::EsciTalpa() {
    Sbuca();
    if (Random::value() < 0.5F) Sbuca();
}

void ControllerWhackAMole::Sbuca() {
    if (listaTalpeNascoste.empty()) return;
    (IsRosso(prossimoColore) ? talpeRosseUscite : talpeBluUscite) += 1;
    difficolta =
        std::clamp(static_cast<float>(talpeBluUscite) / static_cast<float>(difficoltaMassima), 0.F, 1.F);
    intervalloTempo = lerp(intervalloTempoFacile, intervalloTempoDifficile, difficolta);

    const Ref<BucaTalpa> buca = listaTalpeNascoste.at(
        static_cast<std::size_t>(Random::range(0, static_cast<int>(listaTalpeNascoste.size()))));
    const Giocatore colore = prossimoColore;
    buca->EsciTalpa(colore);
    prossimoColore = Inverso(prossimoColore);
    Play(suonoTerra, 1, 0, 1, kGroundChannel);

    if (!GiocaCPU(colore)) return;
    const Vec2 errore = Random::insideUnitCircle() * (raggioBuca * difficoltaCalcolataInversa * kCPUAimError);
    toccoCPU->SetPosizione(buca->node().position() + Vec3{errore.x, errore.y, 0});
    VelmoTween::DelayedCall(node(), callback(this, &ControllerWhackAMole::TapCPU),
                            difficoltaCalcolataInversa * kCPUExtraDelay + kCPUDelay);
}

void ControllerWhackAMole::TapCPU() const {
    if (toccoCPU) toccoCPU->Tap();
}

void ControllerWhackAMole::Colpisci(const Tocco& tocco) {
    if (!canTap) return;
    if (const Ref<VFXManager> effetti = VFXManager::Instance())
        effetti->EsplosioneFrontView(TipoImpatto::Radiale, tocco.posizioneWorld, kTapBurstSize,
                                     kTapBurstOrder);
    if (const Ref<BucaTalpa> buca = Colpito(tocco.posizioneWorld)) {
        buca->Colpita();
    } else {
        Play(suonoMancato, 1, kMissPitchSpread, kMissVolume);
    }
}

Ref<BucaTalpa> ControllerWhackAMole::Colpito(Vec3 posizione) const {
    // The field is flat, so the depth of a finger's point says nothing.
    const Vec2 punto{posizione.x, posizione.y};
    for (const Ref<BucaTalpa>& buca : buche) {
        const Vec3 centro = buca->node().position();
        if ((Vec2{centro.x, centro.y} - punto).length() > raggioBuca) continue;
        return buca->IsFuori() ? buca : Ref<BucaTalpa>{};
    }
    return {};
}

void ControllerWhackAMole::Punto(Giocatore giocatore) {
    AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true, {}, kUntilVictory);
}

}  // namespace brenvale::whack_a_mole
