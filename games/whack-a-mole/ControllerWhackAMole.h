#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"

namespace brenvale {
class Tocco;
class ToccoVirtuale;
}  // namespace brenvale

namespace brenvale::whack_a_mole {

class BucaTalpa;

/// One field of holes for both players. Moles come up one or two at a time, their bandanas in red's and
/// blue's colours by turns, and a tap on a raised mole scores for the side of its bandana, whoever tapped it.
/// The pace quickens with every blue mole that comes up. Against the computer a virtual finger taps the
/// blue moles, nearer their middle and sooner the stronger it is.
class ControllerWhackAMole : public ControllerLivello {
public:
    // Set by the tree.
    /// World units from a hole's middle within which a tap hits it. Keep it under half the distance between
    /// two holes. Larger forgives a sloppier finger.
    float raggioBuca = 0;
    /// Seconds between two pop-ups, the shortest and the longest, at the slowest pace and at the fastest.
    /// Larger makes a slower match.
    Vec2 intervalloTempoFacile;
    Vec2 intervalloTempoDifficile;
    /// Blue moles, counted as they come up, after which the pace is at its fastest. Larger quickens it more
    /// gently.
    int difficoltaMassima = 100;
    /// Seconds, shortest and longest, of the wait before the first pop-up; after that, the current range.
    Vec2 intervalloTempo;
    /// The computer's finger, which presses the field's touch area.
    Ref<ToccoVirtuale> toccoCPU;
    /// In the order in which a tap tests them.
    std::vector<Ref<BucaTalpa>> buche;
    AudioClip suonoColpito;
    std::vector<AudioClip> suonoMancato;
    AudioClip suonoTerra;

    // The state of the match.
    /// The pace, from 0 to 1.
    float difficolta = 0;
    float timer = 0;
    float sogliaTempo = 0;
    /// The holes that may raise a mole.
    std::vector<Ref<BucaTalpa>> listaTalpeNascoste;
    /// The bandana of the next mole.
    Giocatore prossimoColore = Giocatore::ROSSO;
    int talpeRosseUscite = 0;
    int talpeBluUscite = 0;

    void Avvio() override;
    void onFrame() override;

    /// A finger's press on the field, a person's or the computer's.
    void Colpisci(const Tocco& tocco);
    /// The first hole within reach of the point, in `buche` order, when its mole is up; none otherwise.
    Ref<BucaTalpa> Colpito(Vec3 posizione) const;
    /// One pop-up: a mole, and half the time a second.
    void EsciTalpa();
    /// Raises one mole from a free hole, if there is one.
    void Sbuca();
    /// A point for the side of the mole that was hit.
    void Punto(Giocatore giocatore);

private:
    void TapCPU() const;
};

}  // namespace brenvale::whack_a_mole
