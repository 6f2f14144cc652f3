#pragma once

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::snake {

class Snake;

/// Two snakes crawl over a lawn that wraps round at its edges, and grow as they go. A head that runs into
/// a body gives the other side a point; two heads that meet are a draw. After each crash both start again
/// from their places with only their first piece.
class ControllerSnake : public ControllerLivello {
public:
    // Set by the tree.
    /// The clock's tick, which plays once a second while the snakes crawl.
    AudioClip suonoTempo;
    /// The shortest and the longest seconds between two decisions of the computer at each level. Less makes
    /// it answer red sooner.
    Vec2 sogliaAzioneEasy;
    Vec2 sogliaAzioneMedium;
    Vec2 sogliaAzioneHard;
    /// World units that a head goes past an edge before it wraps to the opposite one.
    float larghezzaTeletrasporto = 1;
    /// The lawn's right x, left x, top y and bottom y, in world units.
    Vec3 limiteDestro;
    Vec3 limiteSinistro;
    Vec3 limiteAlto;
    Vec3 limiteBasso;
    /// The two snakes.
    Ref<Snake> serpenteRosso;
    Ref<Snake> serpenteBlu;

    // The state of the match.
    /// Seconds toward the next tick of the clock, and whether the higher of its two pitches comes next.
    float timerSuono = 0;
    bool tic = false;

    void Avvio() override;
    void Inizializza() override;
    /// A crash: `giocatore` scores it, unless it is a draw, in which both snakes go.
    void Punto(Giocatore giocatore, bool pareggio);
    /// Both snakes start again. Nothing once the match is decided, since a second crash in the same step
    /// may have won it after the first had already asked for a reset.
    void Resetta();

    void onPhysicsStep() override;

private:
    /// Seconds from a crash to the reset, which grow with blue's length.
    static constexpr float kPausaBase = 0.5F;
    static constexpr float kPausaPerPezzo = 0.05F;
    /// Seconds that the winning point waits before the banner.
    static constexpr float kAttesaVittoria = 1.5F;
    static constexpr float kSecondiTic = 1;
    static constexpr float kPitchTac = 0.9F;
};

}  // namespace brenvale::snake
