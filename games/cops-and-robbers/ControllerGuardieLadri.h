#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"
#include "VelmoFramework/Scripts/motion/LookAt.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/render/WorldText.h"

namespace brenvale::cops_and_robbers {

class PersonaggioGuardieLadri;

/// A series of timed legs. In each one side is the guard, with a torch, and the other the thief, who picks
/// up the coins and banknotes that appear; the leg ends when the clock runs out or the guard is touched.
/// The roles swap after every leg, and from the second on a leg that ends with unequal scores decides the
/// game. Points count with no automatic victory, and the computer's strength stays as it started.
class ControllerGuardieLadri : public ControllerLivello {
public:
    // Set by the tree.
    /// Seconds in a leg; more gives the thief longer and more money. It must exceed `sogliaSpawnMoneta`
    /// ticks, or nothing ever appears.
    int durataPartita = 0;
    /// Clock ticks between two spawn turns; more puts less money on the floor.
    int sogliaSpawnMoneta = 5;
    /// The two characters.
    Ref<PersonaggioGuardieLadri> personaggioRosso;
    Ref<PersonaggioGuardieLadri> personaggioBlu;
    /// Grows to cover the field between legs, and shrinks away during one.
    Ref<Node> fader;
    /// The coins, worth 1, and the banknotes, worth 3.
    Ref<PoolSystem> poolMonete;
    Ref<PoolSystem> poolBanconote;
    /// The leg's clock.
    Ref<WorldText> scrittaSecondi;
    /// Where the money appears, each place at most once a leg.
    std::vector<Vec3> postiSpawnMoneta;
    /// The obstacles' shadows, which keep turned from the guard's torch.
    std::vector<Ref<LookAt>> ostacoli;
    AudioClip suonoCatturato;

    // The state of the game.
    /// Seconds left in the leg, and whether one is running.
    int timerMatch = 0;
    bool matchInCorso = false;
    /// One flag a spawn point: used in this leg.
    std::vector<bool> postiSpawnMonetaOccupati;
    /// Seconds toward the next clock tick.
    float timerAggiornamento = 0;
    /// Ticks since the last spawn turn, and spawn turns in this leg.
    int secondiSpawnMoneta = 0;
    int moneteSpawnate = 0;
    /// The spawn turn that brings the banknote: 0 for none.
    int quandoEsceLaBanconota = 0;
    /// Legs started.
    int match = 0;
    RandomizerNonRipete randomizzatorePosizione;

    void Avvio() override;
    void Inizializza() override;

    void IniziaMatch();
    void FineMatch(float tempoAttesa);
    /// The thief has touched the guard; the side is not used.
    void GiocatoreCatturato(Giocatore giocatore);
    /// Turns every obstacle's shadow away from `target`.
    void ImpostaOstacoli(Ref<Node> target);

    /// For the computer: the active piece nearest `posizione`, banknotes first, or none within 1000.
    Ref<Node> PrendiMonetaPiuVicina(Vec3 posizione) const;
    /// The first active banknote that is not `monetaDaEscludere`.
    Ref<Node> PrendiNuovaMoneta(const Ref<Node>& monetaDaEscludere) const;

    void onFrame() override;

private:
    Routine MatchFinito(bool ultimoMatch, float tempoAttesa);
    void Ticchetta();
    void TurnoSpawn();
};

}  // namespace brenvale::cops_and_robbers
