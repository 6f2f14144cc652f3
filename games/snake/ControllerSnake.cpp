/*
 * Runs the rounds of a two-snake match and the ticking of its clock. The flag canTap gates each
 * round: Inizializza raises it, a crash lowers it through Punto, and a delayed Resetta raises it
 * again. While it is down, the heads and the clock stand still. Once vinto is set, no further
 * round begins.
 */
#include "games/snake/ControllerSnake.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/snake/Snake.h"

namespace brenvale::snake {

void ControllerSnake::Avvio() {
    ControllerLivello::Avvio();
    serpenteRosso->Fermo();
    serpenteBlu->Fermo();
}

void ControllerSnake::Inizializza() {
    inizializzato = true;
    canTap = true;
    serpenteBlu->Avvia();
    serpenteRosso->Avvia();
    serpenteRosso->CompariPrimiPezzi();
    serpenteBlu->CompariPrimiPezzi();
}

void ControllerSnake::Punto(Giocatore giocatore, bool pareggio) {
    serpenteRosso->Fermo();
    serpenteBlu->Fermo();
    canTap = false;
    if (pareggio) {
        serpenteRosso->FadeOut();
        serpenteBlu->FadeOut();
    } else {
        (IsRosso(giocatore) ? serpenteBlu : serpenteRosso)->FadeOut();
        AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true, {},
                                  kAttesaVittoria, TipoCalcoloDifficolta::Elastico);
    }
    if (vinto) return;
    const auto pezziBlu = static_cast<float>(serpenteBlu->listaPezziAggiunti.size());
    // Twenty blue pieces give 20 * 0.05 + 0.5, or 1.5 seconds, longer than the 1.1 that blue's
    // fade takes.
    VelmoTween::DelayedCall(node(), callback(this, &ControllerSnake::Resetta),
                            pezziBlu * kPausaPerPezzo + kPausaBase);
}

void ControllerSnake::Resetta() {
    if (vinto) return;
    canTap = true;
    serpenteBlu->Resetta();
    serpenteRosso->Resetta();
    timerSuono = 0;
}

void ControllerSnake::onPhysicsStep() {
    if (!canTap) return;
    timerSuono += Time::delta();
    if (timerSuono <= kSecondiTic) return;
    // The flip comes before the choice, so from false the first tick sounds at 1 and the second at
    // 0.9.
    tic = !tic;
    Play(suonoTempo, tic ? 1 : kPitchTac);
    timerSuono = 0;
}

}  // namespace brenvale::snake
