/*
 * Sets up the match and drives its pace. While play is on, a frame first updates the pace level
 * from the time played, then counts towards the next pair of soldiers. That level shortens the
 * soldiers' walk and the wait between pairs, and speeds up both barrels. The bombards come back
 * here for the field's edges, the opponent and the walking time.
 */
#include "games/bombards/ControllerBombarda.h"

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "games/bombards/Bombarda.h"

namespace brenvale::bombards {
namespace {

/// World units outside the field's edge at which soldiers come out of their castle.
constexpr float kSpawnOutside = 2;

}  // namespace

void ControllerBombarda::Avvio() {
    ControllerLivello::Avvio();
    punteggioRosso = vitaIniziale;
    punteggioBlu = vitaIniziale;
    controller->Punto(Giocatore::ROSSO, punteggioRosso);
    controller->Punto(Giocatore::BLU, punteggioBlu);
    // The first pair also waits the full slow interval, 3 s by default.
    sogliaSpawn = intervalloTempoSpawn.x;
    if (GiocaCPU(Giocatore::BLU)) giocatoreBlu->cpu = true;
    giocatoreRosso->Inizializza();
    giocatoreBlu->Inizializza();
}

void ControllerBombarda::onFrame() {
    // Freezes both the pace and the spawn timer while taps are off.
    if (!canTap) return;
    AggiornaRitmo();
    timerSpawn += Time::delta();
    if (timerSpawn < sogliaSpawn) return;
    SpawnaSoldati();
    timerSpawn = 0;
    // Fixed once for the coming wait: at level 0.5 the default is 2.25 s.
    sogliaSpawn = lerp(intervalloTempoSpawn.x, intervalloTempoSpawn.y, difficoltaGiocoNormalizzato);
}

void ControllerBombarda::AggiornaRitmo() {
    // The last step may overshoot the limit by part of a frame; the clamp below absorbs it.
    if (timer < tempoPerDifficoltaMassima) timer += Time::delta();
    tempoGiocoNormalizzato = clamp01(timer / tempoPerDifficoltaMassima);
    difficoltaGiocoNormalizzato = curvaAumentoDifficolta.evaluate(tempoGiocoNormalizzato);
    // A duration, so it falls as the pace rises: 9 s to 6 s, or 7.5 s at level 0.5. Soldiers read
    // it when they set out.
    velocitaSoldati = lerp(velocitaSoldatiMinima, velocitaSoldatiMassima, difficoltaGiocoNormalizzato);
    giocatoreBlu->pendolo->velocita =
        lerp(intervalloVelocitaPendolo.x, intervalloVelocitaPendolo.y, difficoltaGiocoNormalizzato);
    // Both barrels share one speed, which keeps blue's half-swing lag constant.
    giocatoreRosso->pendolo->velocita = giocatoreBlu->pendolo->velocita;
}

Ref<Bombarda> ControllerBombarda::PrendiGiocatoreInverso(const Bombarda& bombarda) const {
    return IsRosso(bombarda.giocatore) ? giocatoreBlu : giocatoreRosso;
}

void ControllerBombarda::SpawnaSoldati() {
    const float x = Random::range(puntoCampoAltoSinistra->position().x, puntoCampoBassoDestra->position().x);
    giocatoreBlu->SpawnaSoldato({x, BordoAlto() + kSpawnOutside, 0});
    // For x = 2, blue's soldier starts at 2 and red's at -2. This stays inside the field only if
    // the field is centred on x = 0.
    giocatoreRosso->SpawnaSoldato({-x, BordoBasso() - kSpawnOutside, 0});
}

float ControllerBombarda::BordoAlto() const {
    return puntoCampoAltoSinistra->position().y;
}

float ControllerBombarda::BordoBasso() const {
    return puntoCampoBassoDestra->position().y;
}

}  // namespace brenvale::bombards
