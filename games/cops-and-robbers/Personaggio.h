#pragma once

#include <string>
#include <vector>

#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::cops_and_robbers {

/// A character seen from above that runs on a 2D body, pushed the way its stick points and held to a top
/// speed. Its picture turns so that its up axis looks where it runs.
class Personaggio : public Component {
public:
    /// The side that steers it.
    Giocatore giocatore = Giocatore::ROSSO;
    /// Scales both the push and the top speed; more makes it faster.
    float modificatoreVelocita = 1;
    /// The push for each unit of direction, in mass times world units a second squared, given in every frame
    /// that it runs; more gets it to its top speed sooner.
    float velocitaCorsa = 800;
    /// Top speed in world units a second; more makes it faster.
    float velocitaMassima = 10;
    /// The share a second of the way to its heading by which the picture turns; more turns it quicker.
    float lerpRotazione = 100;
    /// The impulse away from a shoving trigger, in mass times world units a second; more throws it further.
    float potenzaSpallata = 8000;

    /// The picture that turns, the clip player, and its two clips.
    Ref<Node> mesh;
    Ref<ClipPlayer> animazione;
    Clip animazioneIdle{"Idle", 1};
    Clip animazioneCorsa{"Run", 1};
    /// The pictures in its side's colour, which `Colora` tints.
    std::vector<Ref<SpriteRenderer>> partiDaColorare;
    Color coloreRosso;
    Color coloreBlu;

    /// The last direction it ran, and whether it runs.
    Vec2 direzione;
    bool isRunning = false;
    /// The body's speed in world units a second, as of this frame.
    float velocitaAttuale = 0;
    Vec3 posizioneIniziale;
    std::string nomeAnimazioneCorsa;
    Ref<Body2D> body;

    /// The stick's direction, at most 1 long; the computer calls it every frame.
    void Corri(Vec2 verso);
    /// The stick is let go.
    void Fermati() { isRunning = false; }
    /// Looks up the field, toward the other end.
    void ImpostaDirezione();
    /// Back at the start, looking up the field.
    void Resetta();
    /// Tints the side's parts.
    void Colora() const;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    void Anima();
};

}  // namespace brenvale::cops_and_robbers
