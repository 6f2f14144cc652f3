#pragma once

#include <string>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/Giocatore.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::beach_volley {

class ControllerCrabbyVolley;

/// A crab that scuttles after its player's finger inside its own court, its claws swinging as it goes.
class Granchio : public Component {
public:
    enum class Stato { Idle, Corri };

    /// The side it plays for, the rules, and the player of its two clips: a run and a rest.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<ControllerCrabbyVolley> controller;
    Ref<ClipPlayer> animazione;
    Clip animazioneCorsa{"Corsa", 1};
    Clip animazioneIdle{"Idle", 1};
    /// World units that the wanted position moves in one move call at full deflection; more makes a faster
    /// crab. Moves come once a frame, so the pace follows the frame rate.
    float velocita = 0.5F;
    /// The share a second by which the crab closes on its wanted position; more follows it more tightly.
    float velocitaLerp = 100;
    /// The smallest deflection, from 0 to 1, that moves the crab; more ignores more of a small lean.
    float sogliaMovimento = 0.1F;
    /// The share a second by which the claws turn to their lean; more swings them quicker.
    float velocitaRotazioneChele = 10;
    Ref<SpriteRenderer> corpo;
    Ref<SpriteRenderer> chelaDx;
    Ref<SpriteRenderer> chelaSx;
    Ref<Node> braccioSx;
    Ref<Node> braccioDx;
    /// The arms' turn with the claws swung full right and full left. The claws trail, so a full lean to
    /// the left takes the first and a full lean to the right the second.
    Ref<Node> rotazioneCheleDestra;
    Ref<Node> rotazioneCheleSinistra;
    /// Where the crab may stand.
    Box boxMovimento;
    Color coloreRosso;
    Color coloreBlu;

    /// Where it is heading, kept inside its area, and where it started, to which it goes back after a point.
    Vec3 posizioneVoluta;
    Vec3 posizioneIniziale;
    /// Whether it runs, now and in the last frame, so that a clip starts only on a change.
    Stato stato = Stato::Idle;
    Stato oldStato = Stato::Idle;
    /// The last deflection that moved it.
    Vec2 direzioneJoystick;
    std::string nomeAnimazione;
    std::string nomeAnimazioneIdle;
    std::string nomeAnimazioneCorsa;

    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);

    /// A deflection of at most 1 in x and y.
    void Muovi(Vec2 direzione);
    void Ferma();
    /// Back to where it started, at once.
    void Resetta();
    void CambiaStato(Stato nuovoStato);
    void Colora() const;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void PiegaCorpo(float verso) const;
};

}  // namespace brenvale::beach_volley
