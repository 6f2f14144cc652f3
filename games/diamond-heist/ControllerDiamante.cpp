/*
 * Runs each round: waits a random time, slides the case off, and after a point that does not win
 * puts the diamond and the case back. onFrame counts the wait; a hand reports its grab through
 * DiamantePreso and its arrival home through DiamanteScompari, which scores and starts the reset.
 * A hand reads isTecaAlzata and diamantePreso on arrival to tell a grab from a miss. Avvio has to
 * run first, since it records the poses that the reset returns to.
 */
#include "games/diamond-heist/ControllerDiamante.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "games/diamond-heist/ManoDiamante.h"

namespace brenvale::diamond_heist {
namespace {

/// Seconds of chance added to the computer's reaction, so that it never strikes like a clock.
constexpr float kCPUJitterSeconds = 0.4F;
/// Seconds in which the scored diamond shrinks away, and grows back after the reset.
constexpr float kDiamondScaleSeconds = 0.5F;
/// Real seconds between the point and the reset.
constexpr float kPauseBeforeReset = 1;
/// Real seconds between the case's return and input opening again.
constexpr float kPauseAfterCase = 0.1F;
/// The first rays, which answer the case; the others only shine.
constexpr int kAnimatedRays = 2;

}  // namespace

void ControllerDiamante::Avvio() {
    ControllerLivello::Avvio();
    posizioneDiamanteIniziale = diamante->position();
    posizioneTecaIniziale = teca->position();
    scalaDiamanteIniziale = diamante->localScale().y;
    // The first ray's width stands for both animated rays, so the list must hold at least one.
    scalaRaggiIniziale = raggi.front()->localScale().x;
    sogliaAlzaTeca = EstraiSoglia();
}

void ControllerDiamante::onFrame() {
    if (!inizializzato || isTecaAlzata) return;
    timerAlzaTeca += Time::delta();
    if (sogliaAlzaTeca > timerAlzaTeca) return;
    TogliTeca();
    timerAlzaTeca = 0;
    sogliaAlzaTeca = EstraiSoglia();
}

float ControllerDiamante::EstraiSoglia() const {
    return Random::range(sogliaMinimaAlzaTeca, sogliaMassimaAlzaTeca);
}

void ControllerDiamante::TogliTeca() {
    if (isTogliendoTeca || isMettendoTeca) return;
    startRoutine(RoutineTogliTeca());
}

void ControllerDiamante::MettiTeca() {
    canTap = false;
    if (isTogliendoTeca || isMettendoTeca) return;
    startRoutine(RoutineMettiTeca());
}

Routine ControllerDiamante::RoutineTogliTeca() {
    isTecaAlzata = true;
    isTogliendoTeca = true;
    if (GiocaCPU(Giocatore::BLU)) {
        // With an inverse of 0.5 and a slowest reaction of 1 second, the strike leaves 0.5 to 0.9
        // seconds after the case starts to move. It goes straight to Prendi, past the canTap check
        // that a press meets.
        const float reazione =
            difficoltaCalcolataInversa * velocitaMassimaCPU + Random::range(0.F, kCPUJitterSeconds);
        VelmoTween::DelayedCall(manoBlu->node(), callback(manoBlu, &ManoDiamante::Prendi), reazione);
    }
    VelmoTween::Colore(node(), telecamera->background(), coloreTecaTolta, velocitaTogliTeca)
        ->SetCurvaAnimazione(curvaAnimazioneTogliTeca)
        .SetOnUpdate(this, &ControllerDiamante::SetColoreTelecamera);
    VelmoTween::MuoviX(teca, posizioneTecaAlzata->position().x, velocitaTogliTeca)
        ->SetCurvaAnimazione(curvaAnimazioneTogliTeca);
    ScalaRaggi(0, velocitaTogliTeca, curvaAnimazioneTogliTeca);
    co_await realSeconds(velocitaTogliTeca);
    // isTecaAlzata stays set, which holds the timer in onFrame until the case is back.
    isTogliendoTeca = false;
}

Routine ControllerDiamante::RoutineMettiTeca() {
    isMettendoTeca = true;
    VelmoTween::Colore(node(), telecamera->background(), coloreTecaMessa, velocitaMettiTeca)
        ->SetCurvaAnimazione(curvaAnimazioneMettiTeca)
        .SetOnUpdate(this, &ControllerDiamante::SetColoreTelecamera);
    VelmoTween::MuoviX(teca, posizioneTecaIniziale.x, velocitaMettiTeca)
        ->SetCurvaAnimazione(curvaAnimazioneMettiTeca);
    ScalaRaggi(scalaRaggiIniziale, velocitaMettiTeca, curvaAnimazioneMettiTeca);
    co_await realSeconds(velocitaMettiTeca);
    isMettendoTeca = false;
    isTecaAlzata = false;
}

void ControllerDiamante::ScalaRaggi(float scalaX, float tempo, const Curve& curva) const {
    for (int i = 0; i < kAnimatedRays && i < static_cast<int>(raggi.size()); ++i) {
        VelmoTween::ScalaX(raggi[static_cast<std::size_t>(i)], scalaX, tempo)->SetCurvaAnimazione(curva);
    }
}

void ControllerDiamante::SetColoreTelecamera(Color colore) const {
    telecamera->setBackground(colore);
}

void ControllerDiamante::DiamantePreso(ManoDiamante& /*mano*/) {
    diamantePreso = true;
}

void ControllerDiamante::DiamanteScompari(ManoDiamante& mano) {
    Play(suonoDiamantePreso);
    VelmoTween::Scala(diamante, 0, kDiamondScaleSeconds)->SetCurvaAnimazione(CurvaAnimazione::BackIn());
    // A winning point ends here, so the case stays off and the diamond is not brought back.
    if (AumentaPunteggioGiocatore(mano.giocatore)) return;
    startRoutine(RoutineReset());
}

Routine ControllerDiamante::RoutineReset() {
    co_await realSeconds(kPauseBeforeReset);
    // The shrink takes only the first half second of the pause, so the diamond jumps home unseen,
    // at scale zero.
    diamante->setPosition(posizioneDiamanteIniziale);
    VelmoTween::Scala(diamante, scalaDiamanteIniziale, kDiamondScaleSeconds)
        ->SetCurvaAnimazione(CurvaAnimazione::BackOut());
    MettiTeca();
    // MettiTeca only starts the slide, so this waits it out: 2.1 seconds with the default speed.
    co_await realSeconds(velocitaMettiTeca + kPauseAfterCase);
    canTap = true;
    // Cleared only once the case is on: isTecaAlzata holds during the slide back, and a hand
    // arriving then would take the diamond again.
    diamantePreso = false;
}

void ControllerDiamante::VittoriaDiamante(Giocatore giocatore) {
    canTap = false;
    controller->Vittoria(giocatore);
}

}  // namespace brenvale::diamond_heist
