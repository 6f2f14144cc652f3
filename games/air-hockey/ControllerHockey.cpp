/*
 * Runs a match from goal to serve. A goal closes play and scores, and Resetta opens play again
 * after the pause. Between goals the puck reports hard hits, and their count sets the computer's
 * difficulty.
 */
#include "games/air-hockey/ControllerHockey.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/TrailRenderer.h"
#include "games/air-hockey/HockeyPaddle.h"
#include "games/air-hockey/Puck.h"

namespace brenvale::air_hockey {
namespace {

constexpr float kPauseAfterGoal = 1;
constexpr float kTrailDelay = 0.1F;  // So that the trail does not draw the jump to the serving spot.

}  // namespace

void ControllerHockey::Avvio() {
    ControllerLivello::Avvio();
    ImpostaCollisioni(0);
}

void ControllerHockey::Punto(Giocatore giocatore) {
    // The paddles check this flag before each move, so both stand still until Resetta sets it
    // again.
    canTap = false;
    Play(suonoFischio);
    eventoOnPunto.invoke(giocatore);
    // When this returns true, no further serve is set up.
    if (AumentaPunteggioGiocatore(giocatore, 1, /*chiamaCallbackVittoriaAutomatica=*/true, {},
                                  kPauseAfterGoal, TipoCalcoloDifficolta::Nessuno))
        return;
    VelmoTween::DelayedCall(node(), callback(this, &ControllerHockey::Resetta), kPauseAfterGoal);
}

void ControllerHockey::PuckCollisione() {
    // Stops one short of the full number: with 5, the count ends at 4 and the fatigue at 0.8, so
    // the bottom of the range is approached but not reached. With 1, the computer does not tire.
    ImpostaCollisioni(std::min(collisioniMatch + 1, collisioniMatchPerDifficoltaMinima - 1));
}

void ControllerHockey::Resetta() {
    ImpostaCollisioni(0);
    // Has to change before the serving spot is chosen below.
    turno = Inverso(turno);
    puck->setPosition(
        (IsRosso(turno) ? posizioneTurnoGiocatoreRosso : posizioneTurnoGiocatoreBlu)->position());
    paddleRosso->node().setPosition(posizionePaddleRossoIniziale->position());
    paddleBlu->node().setPosition(posizionePaddleBluIniziale->position());
    const Ref<TrailRenderer> trail = puck->get<Puck>()->trailRenderer;
    VelmoTween::DelayedCall(node(), callback(trail, &TrailRenderer::setEmitting, true), kTrailDelay);
    canTap = true;
}

void ControllerHockey::ImpostaCollisioni(int collisioni) {
    collisioniMatch = collisioni;
    const float fatigue =
        static_cast<float>(collisioni) / static_cast<float>(collisioniMatchPerDifficoltaMinima);
    const Vec2 range = PrendiIntervalloDifficolta();
    // The ends are swapped: no hits give range.y, the top, and each hit moves towards range.x.
    ImpostaDifficolta(lerp(range.y, range.x, fatigue));
}

}  // namespace brenvale::air_hockey
