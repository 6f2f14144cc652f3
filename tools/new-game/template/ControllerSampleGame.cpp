/*
 * Plays rounds in which one tap decides the point and starts the next round. Waiting routines
 * carry the number of their round and compare it with round_ when they wake.
 */
#include "games/sample-game/ControllerSampleGame.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/math/Random.h"

namespace brenvale::sample_game {

void ControllerSampleGame::Inizializza() {
    ControllerLivello::Inizializza();
    startRoutine(Round(round_, 0));
}

void ControllerSampleGame::Tocca(Giocatore giocatore) {
    if (!canTap) return;
    canTap = false;
    // Makes the routines still waiting for the decided round give up.
    ++round_;
    Play(accesa ? suonoPunto : suonoFallo);
    // Has to be worked out before accesa is cleared below.
    const Giocatore scorer = accesa ? giocatore : Inverso(giocatore);
    accesa = false;
    lampada->setActive(false);
    if (!AumentaPunteggioGiocatore(scorer)) startRoutine(Round(round_, pausaDopoPunto));
}

Routine ControllerSampleGame::Round(int numero, float pausa) {
    co_await seconds(pausa);
    canTap = true;
    co_await seconds(Random::range(attesaLampada.x, attesaLampada.y));
    if (numero != round_) co_return;
    accesa = true;
    lampada->setActive(true);
    Play(suonoAccesa);
    if (GiocaCPU(Giocatore::BLU)) startRoutine(RispostaCPU(numero));
}

Routine ControllerSampleGame::RispostaCPU(int numero) {
    // With the default range, a difficulty of 0.5 gives 0.4 seconds.
    co_await seconds(lerp(riflessoCPU.x, riflessoCPU.y, difficoltaCalcolata));
    if (numero == round_) Tocca(Giocatore::BLU);
}

}  // namespace brenvale::sample_game
