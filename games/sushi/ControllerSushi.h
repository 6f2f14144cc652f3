#pragma once

#include <array>
#include <vector>

#include "app/match/ControllerLivello.h"
#include "app/match/ValoreDifficolta.h"
#include "engine/content/AudioClip.h"

namespace brenvale {
class Rotazione;
}  // namespace brenvale

namespace brenvale::sushi {

class BacchetteSushi;

/// A plate of four sushi pieces spins between the players, and each pinches at a spot on its own side of the
/// rim. A caught piece scores 1, a rice ball 3, and an empty pinch costs points. When the four have been
/// eaten the plate stops, takes a new set and spins again, a little faster or slower. The first side to the
/// winning score wins.
class ControllerSushi : public ControllerLivello {
public:
    /// Pieces on the plate in a set.
    static constexpr int kNumeroPezzi = 4;

    // Set by the tree.
    /// The plate's spin in hundreds of degrees a second, anticlockwise: -6 is 600 degrees a second clockwise.
    /// Faster makes the pieces harder to time. Each new set takes this plus up to 1 either way.
    float velocitaRotazione = -6;
    /// Points lost for an empty pinch. More punishes a hasty hand harder.
    int puntiInMenoPerErrore = 2;
    /// Seconds between the computer's blind pinches, which ignore where the pieces are, for each level.
    /// Shorter makes it lose more points.
    ValoreDifficolta sogliaErroreCPU{.valoreEasy = 3, .valoreMedium = 4, .valoreHard = 6};
    /// Blue's chopsticks, which the computer works.
    Ref<BacchetteSushi> giocatoreBlu;
    /// Spins the plate, and holds the pieces that lie on it.
    Ref<Rotazione> scriptRotazione;
    std::vector<AudioClip> suoniErrore;
    std::vector<AudioClip> suoniPreso;
    std::vector<AudioClip> suoniPresoOnigiri;
    std::vector<AudioClip> suoniChomp;
    /// Shaken by an empty pinch.
    Ref<Node> telecamera;
    /// Where each piece of a new set is laid.
    std::array<Ref<Node>, kNumeroPezzi> posizioniInizialiPezzi;
    /// Copied for each new piece.
    Ref<Node> modelloSushi;

    // The state of the match.
    /// The chance that the computer pinches at its cue: its strength, followed from cue to cue.
    float difficoltaCPU = 0.2F;
    /// The pieces of the set, on the plate, in flight or waiting at a mouth.
    std::array<Ref<Node>, kNumeroPezzi> pezziInCampo;
    /// The pieces of the set that nobody has eaten yet.
    int numeroPezziInGioco = 0;
    /// The plate is slowing for a new set, or taking one.
    bool isCreatingPezzi = false;
    /// Seconds since the computer's last blind pinch, and the seconds between two at this level.
    float timerErroreCPU = 0;
    float sogliaErroreCPURicavata = 0;

    void Avvio() override;
    void Inizializza() override;
    void onFrame() override;

    /// An empty pinch of the side.
    void Mancato(Giocatore giocatore);
    /// A caught piece has reached the side's mouth.
    void TogliPezzo(Giocatore giocatore, bool isOnigiri);
    /// The set is eaten: the plate stops for a new one.
    void PezziFiniti();
    /// Lays a new set on the plate.
    void CreaPezzi();

    /// The plate's present spin, in the same units as velocitaRotazione.
    float RotazioneAttuale() const;

private:
    Routine Apertura();
    Routine PosaPezzi();
    Routine Ricarica();
    void ImpostaRotazione(float valore);
};

}  // namespace brenvale::sushi
