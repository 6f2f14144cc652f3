#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/math/Random.h"
#include "games/dance/PedanaDiscoDance.h"

namespace brenvale::dance {

/// A dancer, with its two pads and the tomatoes that its mistakes earn it.
class GiocatoreDiscoDance : public Component {
public:
    /// Its side, the side colours that tint it, the rules, and its two pads.
    Giocatore giocatore = Giocatore::ROSSO;
    Color coloreRosso;
    Color coloreBlu;
    Ref<ControllerDiscoDance> controller;
    Ref<PedanaDiscoDance> pedanaDestra;
    Ref<PedanaDiscoDance> pedanaSinistra;
    /// Takes the parameters in Pose.
    Ref<StateMachine> animatorBallerino;
    std::vector<Ref<SpriteRenderer>> spriteDaColorare;

    /// The tomatoes thrown at it after a miss, from the left or the right, and where they land.
    Ref<PoolSystem> poolPomodori;
    Ref<Node> puntoPartenzaPomodoroSinistra;
    Ref<Node> puntoPartenzaPomodoroDestra;
    Ref<Node> puntoArrivoPomodoro;
    /// The seconds that a throw takes; more gives a slower tomato.
    float velocitaPomodoro = 0;
    Curve curvaAnimazionePomodoro;
    /// Played as a tomato is thrown.
    AudioClip suonoSberla;

    void Colora() const;
    /// Arms the pads; the speakers' notes must exist.
    void Inizializza() const;
    void PrendiDanno(Direzione direzione);
    void LanciaPomodoro(Direzione direzione);

    void onFirstFrame() override { Colora(); }

private:
    /// How far a tomato spins is only seen, so it keeps off the match's dice.
    static constexpr std::uint64_t kSeedGiri = 13;
    RandomStream giri_{kSeedGiri};

    /// `giro` in degrees about z.
    Routine VoloPomodoro(Ref<Node> pomodoro, float giro) const;
};

}  // namespace brenvale::dance
