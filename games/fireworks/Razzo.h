#pragma once

#include <vector>

#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::fireworks {

class GirandolaRazzi;

/// A wheel's rocket. Launched, it flies along its up axis and bends toward the way its wheel faces; it
/// explodes against walls and dragons' heads, and goes through the power-up and the wheels.
class Razzo : public Component {
public:
    // Set by the tree.
    /// World units a second; faster leaves less time to answer.
    float velocitaRazzo = 8;
    /// How fast the flight turns toward the wheel's way, a rate a second; larger flies straighter sooner.
    float velocitaCorrezione = 10;
    Ref<Node> myTransform;
    Ref<ParticleEmitter> particelleEsplosione;
    /// The exhaust, on while flying.
    Ref<ParticleEmitter> particelleFuoco;
    /// The visible rocket, grown and shrunk along x.
    Ref<Node> mesh;
    /// Tinted with the side's colour.
    Ref<SpriteRenderer> spriteRazzo;
    /// One is drawn for each explosion.
    std::vector<AudioClip> suoniEsplosione;
    AudioClip suonoPartenza;
    Ref<GirandolaRazzi> girandola;

    // The state of the rocket.
    /// Whose rocket it is, and it has taken its colour.
    Giocatore giocatore = Giocatore::ROSSO;
    bool inizializzato = false;
    /// Launched; held still; exploding.
    bool isPartito = false;
    bool bloccato = true;
    bool isEsplodendo = false;

    void Inizializza(Giocatore side);
    void Spawna();
    void Pronto();
    void Parti();
    void Esplodi();

    void onFrame() override;
    void onTriggerBegin2D(const Contact2D& contact) override;

private:
    Routine Esplosione();
};

}  // namespace brenvale::fireworks
