#pragma once

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/fishing/CannaDaPesca.h"

namespace brenvale::fishing {

/// A pooled fish. It crosses the pond along its up axis, follows the nearer hook within its reach, and is
/// caught by whichever net it touches.
class Pesce : public Component {
public:
    /// The range of its cruising speed, in world units a second, drawn once for each crossing; more makes a
    /// faster fish.
    float velocitaIdleMinima = 0;
    float velocitaIdleMassima = 0;
    /// The extra speed towards a hook at the very edge of its reach, in world units a second; more lets it
    /// keep up with a faster reel.
    float velocitaInseguimentoMassima = 1;
    /// The share a second by which it turns to its heading; more turns it quicker.
    float velocitaLerpRotazione = 10;
    /// That reach, in world units; more lets a hook draw fish from further.
    float sogliaPresoDallaCanna = 1;
    Ref<Pendolo> pendoloCorpo;
    Ref<Pendolo> pendoloCoda;
    /// The distance a frame, in world units, at which the two wiggle as fast as the tree set them; more makes
    /// a fish wiggle slower for its speed.
    float velocitaMassimaAnimazionePendolo = 2;
    /// Their wiggle at rest, in swings a second.
    float velocitaPendoloCorpoMinima = 1;
    float velocitaPendoloCodaMinima = 1;
    AudioClip suonoPreso;
    Ref<CannaDaPesca> cannaDaPescaRossa;
    Ref<CannaDaPesca> cannaDaPescaBlu;
    Ref<CircleCollider2D> collisore;

    /// World units a second that it swims when it chases nothing, drawn for each crossing, and its way at the
    /// start.
    float velocitaIdle = 0;
    Vec3 direzioneIniziale;
    /// The way it crosses, and the point past which it leaves.
    Direzione direzione = Direzione::Right;
    Vec3 coordinataDiMorte;
    /// The rates of its body's and tail's swing at rest, so that a chase may quicken them and they come back.
    float velocitaPendoloCorpoIniziale = 0;
    float velocitaPendoloCodaIniziale = 0;
    /// Where it was in the last frame.
    Vec3 posizioneLastFrame;
    /// The distance covered in the last frame.
    float velocita = 0;
    float velocitaInseguimento = 0;
    bool isAmmaliato = false;
    Giocatore ammaliatore = Giocatore::ROSSO;
    bool isPescato = false;

    void Resetta(Vec3 rotta, Vec3 puntoDiMorte);
    /// Hauls the fish ashore; it scores on arriving.
    void Pescato(Giocatore giocatore);

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    Ref<CannaDaPesca> CannaDi(Giocatore giocatore) const;
    Vec2 VersoAmo(Giocatore giocatore) const;
    float DistanzaDaAmo(Giocatore giocatore) const;
    /// Decides whether it is lured, and gives the way to swim.
    Vec3 ScegliRotta();
    void AggiornaPendoli();
    void Arrivato(Giocatore giocatore);
};

}  // namespace brenvale::fishing
