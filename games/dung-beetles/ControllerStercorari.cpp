/*
 * Handles what follows a point: play shuts, the ball stops, the score rises and, unless that
 * decides the match, a routine puts the pieces back between two waits and reopens play.
 */
#include "games/dung-beetles/ControllerStercorari.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/Stercorario.h"

namespace brenvale::dung_beetles {

void ControllerStercorari::Punto(Giocatore giocatore) {
    Play(suonoFischio);
    // The stopped ball still lies on the line, and its onFrame would score again each frame if
    // canTap stayed true.
    canTap = false;
    letame->Blocca();
    const bool deciso = AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true, {},
                                                  kAttesaVittoria, TipoCalcoloDifficolta::Elastico);
    if (!deciso) ResettaMatch();
}

void ControllerStercorari::ResettaMatch() {
    if (!isResettandoMatch) startRoutine(Reset());
}

Routine ControllerStercorari::Reset() {
    isResettandoMatch = true;
    co_await seconds(kAttesaReset);
    letame->Resetta();
    stercorarioBlu->Resetta();
    stercorarioRosso->Resetta();
    co_await seconds(kAttesaReset);
    canTap = true;
    isResettandoMatch = false;
}

}  // namespace brenvale::dung_beetles
