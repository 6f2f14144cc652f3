/*
 * Spins the wheel and cycles its single rocket: Ricarica loads it, Premi launches it, and the end
 * of its explosion calls CreaRazzo for the next load. The computer goes through the same Premi by
 * way of Sparo. Three flags keep the steps from overlapping: isCreandoRazzo for loading,
 * isRazzoDisponibile for a launch, isSparando for the computer's attempt.
 */
#include "games/fireworks/GirandolaRazzi.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/sides.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/DragoCinese.h"
#include "games/fireworks/Razzo.h"
#include "games/fireworks/layout.h"

namespace brenvale::fireworks {
namespace {

/// Real seconds: the first load's extra wait, then the beats before the rocket shows and before it is ready.
constexpr float kPrimoRitardo = 1;
constexpr float kPrimaDiComparire = 0.1F;
constexpr float kPrimaDiEssPronto = 0.15F;
/// The computer tries a shot once the rocket points within about 25.8 degrees of straight ahead.
constexpr float kAllineamentoCPU = 0.9F;
/// Taken off the computer's strength for its chance to fire at each try.
constexpr float kMargineSparoCPU = 0.3F;

}  // namespace

void GirandolaRazzi::onFirstFrame() {
    // The side's layer decides which triggers the rocket meets; a wall ignores its own side's.
    razzo->node().onLayer(bySide(giocatore, Layers::kRosso, Layers::kBlu));
    isRazzoDisponibile = false;
    razzo->node().setActive(false);
    razzo->Inizializza(giocatore);
    drago->Inizializza(*this);
    CreaRazzo(kPrimoRitardo);
}

void GirandolaRazzi::onFrame() {
    // Scaled by frame time: 800 degrees a second at 60 frames a second is about 13 degrees a
    // frame.
    girandola->rotateLocal({0, 0, velocitaGirandola * Time::delta()});
    if (!cpu || isSparando) return;
    // The dot of two up axes is the cosine of the angle between them. Only the child girandola
    // spins here, so node().up() stays a steady reference.
    if (dot(razzo->node().up(), node().up()) > kAllineamentoCPU) {
        isSparando = true;
        sparo_ = startRoutine(Sparo());
    }
}

Routine GirandolaRazzi::Sparo() {
    co_await seconds(Random::value() * controllerFireworks->difficoltaCalcolataInversa);
    // With a strength of 0.8, a draw below 0.5 fires.
    if (Random::value() + kMargineSparoCPU < controllerFireworks->difficoltaCalcolata) Premi();
    // Cleared whether or not it fired, so the next alignment gets a new try.
    isSparando = false;
}

void GirandolaRazzi::Premi() {
    // A press at the wrong moment is dropped, not kept for later.
    if (!controllerFireworks->canTap || !isRazzoDisponibile) return;
    razzo->node().setParent(container);
    razzo->Parti();
    isRazzoDisponibile = false;
}

void GirandolaRazzi::InizializzaCPU() {
    touchable->node().setActive(false);
    cpu = true;
}

void GirandolaRazzi::CreaRazzo(float ritardo) {
    if (isCreandoRazzo) return;
    isCreandoRazzo = true;
    startRoutine(Ricarica(ritardo));
}

Routine GirandolaRazzi::Ricarica(float ritardo) {
    // The first load takes 1 + 0.1 + 0.15 = 1.25 real seconds; a reload with no delay takes 0.25.
    if (ritardo != 0) co_await realSeconds(ritardo);
    co_await realSeconds(kPrimaDiComparire);
    razzo->Spawna();
    co_await realSeconds(kPrimaDiEssPronto);
    razzo->Pronto();
    // Raised last, so a press while the rocket is still growing into the slot does nothing.
    isRazzoDisponibile = true;
    isCreandoRazzo = false;
}

void GirandolaRazzi::SpawnaDrago() {
    if (isDragoAttivo) return;
    isDragoAttivo = true;
    drago->Spawna(giocatore);
}

void GirandolaRazzi::MuroColpito() {
    ControllerFireworks& match = *controllerFireworks;
    if (match.vinto) return;
    // The automatic victory callback is turned off because the next line names the winner itself:
    // a side going from 1 life to 0 hands the match to its opponent.
    match.DiminuisciPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/false);
    if (match.GetPunteggioGiocatore(giocatore) <= 0) match.Vittoria(Avversario().giocatore);
    spriteDanno->node().setActive(true);
    spriteDanno->Appari();
    Play(suonoColpito);
}

GirandolaRazzi& GirandolaRazzi::Avversario() const {
    return IsRosso(giocatore) ? *controllerFireworks->girandolaBlu : *controllerFireworks->girandolaRossa;
}

void GirandolaRazzi::FermaSparo() {
    sparo_.stop();
    // A stopped routine never reaches its own reset; without this one the computer would not try
    // again.
    isSparando = false;
}

void GirandolaRazzi::DragoScomparso() {
    isDragoAttivo = false;
}

}  // namespace brenvale::fireworks
