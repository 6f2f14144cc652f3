#pragma once

#include "VelmoFramework/Scripts/motion/Muovi.h"
#include "app/match/ControllerLivello.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace brenvale::spaceships {

class Astronave;

/// A race for stars in a space that wraps round. A star comes out somewhere in the spawn area; the ship that
/// touches it scores and the star flies to that side's stick, and the next one comes out a few seconds
/// later. Meanwhile asteroids sweep across and a black hole opens and closes on its own clock.
class ControllerAstronavi : public ControllerLivello {
public:
    // Set by the tree.
    /// The top right and the bottom left corners of the space, where a ship that leaves comes back on the
    /// other side.
    Ref<Node> limiteAltoDx;
    Ref<Node> limiteBassoSx;
    /// Opposite corners of the area where stars come out. The black hole stands at the first.
    Ref<Node> limiteBox1;
    Ref<Node> limiteBox2;
    /// The star, tagged as the goal, with a circle trigger.
    Ref<Node> stella;
    /// The black hole, with a circle collider and its own humming loop.
    Ref<Node> bucoNero;
    Ref<AudioPlayer> suonoBucoNero;
    /// Seconds that the black hole stays away, and that it stays; more of the first gives quieter spells,
    /// more of the second a longer danger. The stay must be over twice `velocitaUscita`, which its fading
    /// takes.
    float sogliaBucoNero = 8;
    float tempoRimaneBucoNero = 6;
    /// Seconds that the star and the black hole take to appear and to go; more makes slower animations.
    /// A star cannot be taken until it has appeared.
    float velocitaEntrata = 0.6F;
    float velocitaUscita = 0.6F;
    /// The shortest and the longest wait, in seconds, from play opening or a capture to the next star.
    Vec2 attesaStella{2, 5};
    /// A star that comes out nearer than this to a ship, in world units, is drawn once more.
    float distanzaMinimaStella = 2;
    Ref<Astronave> astronaveBlu;
    Ref<Astronave> astronaveRosso;
    /// Sweeps the asteroids across; it starts when play opens.
    Ref<Muovi> movimentoAsteroide;
    /// A capture, and a star coming out.
    AudioClip suonoStella;
    AudioClip suonoStellaCreata;

    // The state of the match.
    /// Seconds in the black hole's present phase, open or closed.
    float timerBucoNero = 0;
    /// A star is appearing, waiting to be taken, or flying away; until then, one is due.
    bool stellaFuori = false;

    void Avvio() override;
    void Inizializza() override;

    void CreaStella();
    void CreaBucoNero();
    void ScompariBucoNero();
    /// A ship of `giocatore` touched the star, which flies to `destinazione`. A star already taken, or not
    /// yet out, is ignored.
    void PrendiStella(Vec3 destinazione, Giocatore giocatore);

    /// The colliders of the star and the hole, taken at the start.
    Ref<CircleCollider2D> stellaCollider;
    Ref<CircleCollider2D> bucoNeroCollider;

    void onFrame() override;

private:
    void ProgrammaStella();
    Vec3 PuntoPerStella() const;
    Routine ComparsaStella();
    Routine ComparsaBucoNero();
};

}  // namespace brenvale::spaceships
