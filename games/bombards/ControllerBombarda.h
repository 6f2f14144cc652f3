#pragma once

#include "app/match/ControllerLivello.h"
#include "engine/math/Curve.h"

namespace brenvale {
class Shaker;
}

namespace brenvale::bombards {

class Bombarda;

/// Two castles and their bombards. Pairs of soldiers keep coming, one a side, and walk to the enemy castle,
/// where each blow costs a point; the pace rises over the first seconds of play. The castle at 0 loses.
class ControllerBombarda : public ControllerLivello {
public:
    // Set by the tree.
    /// Each castle's starting points, which are both scores. More makes a longer match.
    int vitaIniziale = 20;
    /// Seconds of play after which the pace stops rising. More makes the game speed up more gently.
    float tempoPerDifficoltaMassima = 30;
    /// Maps the elapsed share of that time (0 to 1) to the pace level (0 to 1, clamped where it is used).
    Curve curvaAumentoDifficolta = Curve::linear(0, 0, 1, 1);
    /// A soldier's walking time across the field, in seconds, at pace level 0 and at level 1. More makes
    /// slower soldiers, which are easier to hit.
    float velocitaSoldatiMinima = 9;
    float velocitaSoldatiMassima = 6;
    /// Seconds between two pairs of soldiers at pace level 0 (x) and 1 (y). More sends fewer soldiers.
    Vec2 intervalloTempoSpawn{3, 1.5F};
    /// Swings a second of both barrels at pace level 0 (x) and 1 (y). More makes aiming harder.
    Vec2 intervalloVelocitaPendolo{0.25F, 0.4F};
    /// The top-left and bottom-right corners of the field. Their y are the top edge (blue's side) and the
    /// bottom edge (red's side).
    Ref<Node> puntoCampoAltoSinistra;
    Ref<Node> puntoCampoBassoDestra;
    /// The two bombards.
    Ref<Bombarda> giocatoreRosso;
    Ref<Bombarda> giocatoreBlu;
    /// The scene's shaker, which every shot jolts.
    Ref<Shaker> shaker;

    // The state of the match.
    /// Seconds of play counted, up to `tempoPerDifficoltaMassima`, and its share from 0 to 1.
    float timer = 0;
    float tempoGiocoNormalizzato = 0;
    /// The pace level: the curve's value.
    float difficoltaGiocoNormalizzato = 0;
    /// A soldier's walking time now, in seconds.
    float velocitaSoldati = 0;
    /// Seconds since the last pair, and the seconds to wait for the next one.
    float timerSpawn = 0;
    float sogliaSpawn = 1;

    void Avvio() override;
    void onFrame() override;

    /// The other side's bombard.
    Ref<Bombarda> PrendiGiocatoreInverso(const Bombarda& bombarda) const;
    /// One soldier for each side, mirrored about the middle.
    void SpawnaSoldati();

    /// The y of the top edge (blue's side) and of the bottom edge (red's side).
    float BordoAlto() const;
    float BordoBasso() const;

private:
    void AggiornaRitmo();
};

}  // namespace brenvale::bombards
