#pragma once

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale::dung_beetles {

class PallinaLetame;
class Stercorario;

/// Two dung beetles shove one ball, and a side scores when the ball crosses that side's finish line. After a
/// point the ball and the beetles are put back, and the first to the winning score wins 1.5 s later.
class ControllerStercorari : public ControllerLivello {
public:
    /// Seconds between the last point and the banner.
    static constexpr float kAttesaVittoria = 1.5F;
    /// Seconds of the reset routine: the pieces go back after the first wait, and play opens after the
    /// second.
    static constexpr float kAttesaReset = 1;

    /// The two beetles and the ball.
    Ref<Stercorario> stercorarioRosso;
    Ref<Stercorario> stercorarioBlu;
    Ref<PallinaLetame> letame;
    /// Played on each point.
    AudioClip suonoFischio;
    /// Their y is the finish line: red's below the middle and blue's above it. The ball on or beyond a line
    /// scores for that line's side.
    Ref<Node> lineaTraguardoRossa;
    Ref<Node> lineaTraguardoBlu;

    /// The reset routine is running.
    bool isResettandoMatch = false;

    /// A point for that side: the ball stops and, unless the match is decided, the pieces go back.
    void Punto(Giocatore giocatore);
    /// Starts the reset routine unless one is running.
    void ResettaMatch();

private:
    Routine Reset();
};

}  // namespace brenvale::dung_beetles
