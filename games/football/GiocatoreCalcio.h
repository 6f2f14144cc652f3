#pragma once

#include <string>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/football/SquadraCalcio.h"

namespace brenvale::football {

/// A footballer, pushed the way its squad's stick points. A defender keeps to its own half and a keeper to
/// its goal line; a shoulder that meets another bounces off it.
class GiocatoreCalcio : public Component {
public:
    enum class Ruolo { Attaccante, Difensore, Portiere };

    /// Multiplies the running force and the top speed; more makes a quicker player. Set by the squad on its
    /// first frame. Above 0.
    float modificatorePotenzaGiocatore = 1;
    Ruolo ruolo = Ruolo::Attaccante;
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<SquadraCalcio> squadra;
    Ref<Body2D> myRigid;
    /// The push at full stick, in world units a second squared for each frame that it is held (a body of
    /// mass 1), before the top speed; more gets up to speed sooner. It is added every frame, so it must
    /// be enough to reach the top speed at 30 frames a second as well.
    float velocitaCorsa = 0;
    /// The top speed, in world units a second; more makes a faster player. Above 0.
    float velocitaMassima = 20;
    /// The speed, in world units a second, with which a shoulder bounces off another; more sends players
    /// further apart.
    float potenzaSpallata = 10;
    /// The share a second by which the body turns to its heading; more turns it quicker.
    float lerpRotazione = 0;
    /// What turns towards the heading.
    Ref<Node> mesh;
    Ref<ClipPlayer> animazione;
    Clip animazioneIdle{"Idle", 1};
    Clip animazioneCorsa{"Run", 1};
    Color coloreRosso;
    Color coloreBlu;
    Ref<SpriteRenderer> maglietta;
    Ref<SpriteRenderer> scarpaDX;
    Ref<SpriteRenderer> scarpaSX;

    /// World units a second.
    float velocitaAttuale = 0;
    /// The last way the player was sent; up for red and down for blue at first.
    Vec2 direzione;
    bool isRunning = false;
    Vec3 posizioneIniziale;
    std::string nomeAnimazioneCorsa;
    /// A keeper's strip of its goal line.
    Box areaPortiere;

    void Corri(Vec2 verso);
    void Fermati() { isRunning = false; }
    /// Back to the kick-off place, facing the other end; the body keeps its velocity.
    void Resetta();
    float DistanzaPalla() const;
    /// Dresses the player in its side's colours.
    void CambiaMagliette() const;

    bool IsPortiere() const { return ruolo == Ruolo::Portiere; }
    bool IsDifensore() const { return ruolo == Ruolo::Difensore; }

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    Vec2 DirezioneIniziale() const;
    float VelocitaMassimaGiocatore() const { return velocitaMassima * modificatorePotenzaGiocatore; }
    void Anima();
};

}  // namespace brenvale::football
