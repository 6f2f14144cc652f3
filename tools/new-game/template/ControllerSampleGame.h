#pragma once

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::sample_game {

/// Rounds of a quick draw. A lamp lights at a moment nobody knows, and the first to tap their half after that
/// scores; a tap before it gives the point to the rival. The next round starts after a pause.
class ControllerSampleGame : public ControllerLivello {
public:
    // Set by the tree.
    /// Seconds from a round's start until the lamp lights, the shortest and the longest. Larger makes the
    /// players wait longer, and more of them tap too soon.
    Vec2 attesaLampada{1.2F, 3.5F};
    /// Seconds that the computer takes to answer the lamp, at its weakest and at its strongest. Smaller is
    /// harder to beat.
    Vec2 riflessoCPU{0.6F, 0.2F};
    /// Seconds between a point and the next round. Larger gives the players more of a breather.
    float pausaDopoPunto = 1;
    /// Shows while the lamp is lit.
    Ref<Node> lampada;
    /// Played as the lamp lights, at a point, and at a tap too soon.
    AudioClip suonoAccesa;
    AudioClip suonoPunto;
    AudioClip suonoFallo;

    // The state of the match.
    /// A tap now scores.
    bool accesa = false;

    void Inizializza() override;
    /// A tap in the side's half.
    void Tocca(Giocatore giocatore);

private:
    /// Opens round `numero` after `pausa` seconds. Each routine gives up once its round has been decided.
    Routine Round(int numero, float pausa);
    Routine RispostaCPU(int numero);

    int round_ = 0;
};

}  // namespace brenvale::sample_game
