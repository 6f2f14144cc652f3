/*
 * Runs the cannonball duel: the camera's intro, the cannon fire, and the lives lost. `Avvio` fills
 * the scores and starts the intro, but no cannon fires until `Inizializza` sets `inizializzato`.
 * From then on `onFrame` raises the limit of balls and calls `SputaPalla`, until `vinto` stops
 * both the shots and the damage.
 */
#include "games/pirates/ControllerPirati.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/FitView.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "games/pirates/NavePirata.h"
#include "games/pirates/PallaCannone.h"

namespace brenvale::pirates {
namespace {

/// The intro's steps, in real seconds.
constexpr float kAttesaIntro = 0.1F;
constexpr float kTempoAllontana = 0.6F;
constexpr float kAttesaLontano = 0.61F;
constexpr float kTempoAvvicina = 1.5F;
/// World units ahead of the mouth at which the smoke puffs.
constexpr float kDistanzaFumo = 1.5F;
/// The jolt of a goal, about the camera's place in the tree.
constexpr float kTempoScossa = 0.1F;
constexpr float kMagnitudineScossa = 0.5F;
constexpr Vec3 kPosizioneTelecamera{0, 0, -10};
/// The ship hit cries out higher for blue.
constexpr float kPitchColpitoBlu = 1.3F;

}  // namespace

void ControllerPirati::Avvio() {
    ControllerLivello::Avvio();
    SetDimensione(fovNormale);
    startRoutine(Intro());
    punteggioRosso = vitaIniziale;
    punteggioBlu = vitaIniziale;
    controller->Punto(Giocatore::ROSSO, punteggioRosso);
    controller->Punto(Giocatore::BLU, punteggioBlu);
}

void ControllerPirati::Inizializza() {
    inizializzato = true;
    canTap = true;
    // The computer takes over its ship only here, when play opens.
    if (CPU) scriptCPU->SetCPU();
}

void ControllerPirati::SetDimensione(float dimensione) const {
    // The view fits the field at the size in play; a larger size shows more round it.
    const Ref<FitView> fit = telecamera->node().get<FitView>();
    if (fit) {
        // Zoom runs opposite to size: the far size of 20 gives 10.27 / 20, about 0.51, and the
        // size in play gives 1.
        fit->setZoom(fovNormale / dimensione);
    } else {
        telecamera->setOrthographicSize(dimensione);
    }
}

Routine ControllerPirati::Intro() {
    co_await realSeconds(kAttesaIntro);
    VelmoTween::Valore(telecamera->node(), fovNormale, fovLontano, kTempoAllontana)
        ->SetOnUpdate([this](float dimensione) { SetDimensione(dimensione); });
    // A hundredth of a second longer than the move out, so that move has ended before the way back
    // begins.
    co_await realSeconds(kAttesaLontano);
    const Ref<FitView> fit = telecamera->node().get<FitView>();
    // Undoes the division in `SetDimensione` to read the size now on screen, so the way back
    // starts from there without a jump.
    const float attuale = fit ? fovNormale / fit->zoom() : telecamera->orthographicSize();
    VelmoTween::Valore(telecamera->node(), attuale, fovNormale, kTempoAvvicina)
        ->SetCancellaTweenSimili()
        .SetOnUpdate([this](float dimensione) { SetDimensione(dimensione); });
}

void ControllerPirati::onFrame() {
    if (!inizializzato || vinto) return;
    timerSparo += Time::delta();
    timerAumentoPalleInGioco += Time::delta();
    if (timerAumentoPalleInGioco >= sogliaAumentoPalleInGioco) {
        timerAumentoPalleInGioco = 0;
        // With the defaults the limit grows from 1 to 8 in seven steps, after about 35 seconds of
        // play, and then stays there.
        palleMassimeInGioco = std::min(palleMassimeInGioco + 1, palleMassimeInGiocoAlMassimo);
    }
    // The timer keeps running while the limit holds the cannons back, so once a place is free the
    // next shot can come at once instead of a full interval later.
    if (timerSparo >= ogniQuantiSecondiSpara && palleInGioco < palleMassimeInGioco) {
        timerSparo = 0;
        SputaPalla();
    }
}

void ControllerPirati::SputaPalla() {
    ++palleInGioco;
    Play(suonoCannone);
    const Ref<Node>& bocca = bocchePalleCannone[static_cast<std::size_t>(
        Random::range(0, static_cast<int>(bocchePalleCannone.size())))];
    const Ref<Node> palla = poolPalleCannone->Istanzia(bocca->position());
    const Vec3 avanti = bocca->forward();
    // Smoke and ball share the mouth's forward axis, so turning a mouth node turns both.
    particella->node().setPosition(bocca->position() + avanti * kDistanzaFumo);
    particella->node().setRotation(Quat::lookRotation(avanti, Vec3::back()));
    particella->play();
    if (palla) palla->get<PallaCannone>()->direzione = avanti;
}

void ControllerPirati::Colpito(Giocatore giocatore) {
    // Balls still flying after the end must not take more lives or change the result.
    if (vinto) return;
    VelmoTween::Shake(telecamera->node(), kTempoScossa, kMagnitudineScossa, kPosizioneTelecamera);
    (IsRosso(giocatore) ? naveRossa : naveBlu)->Danno();
    Play(suonoColpito, IsRosso(giocatore) ? 1 : kPitchColpitoBlu);
    // The score counts down from `vitaIniziale`, so the winning condition is inverted: running out
    // loses the match.
    DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true, {}, 0,
                                 TipoCalcoloDifficolta::Elastico, /*invertiCondizioneVittoria=*/true);
}

}  // namespace brenvale::pirates
