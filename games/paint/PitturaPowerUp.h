#pragma once

#include "engine/content/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "games/paint/ControllerPittura.h"

namespace brenvale::paint {

/// The one power-up, which comes back as any of three kinds.
class PitturaPowerUp : public Component {
public:
    enum class TipoPowerUp { Velocita, Ingrandimento, Bomba };

    /// What it does to the roller that collects it.
    TipoPowerUp tipoPowerUp = TipoPowerUp::Velocita;
    /// It can be collected.
    bool attivo = false;
    Ref<ControllerPittura> controller;
    Ref<SpriteRenderer> spriteRenderer;
    Sprite spriteVelocita;
    Sprite spriteIngrandimento;
    Sprite spriteBomba;
    AudioClip suonoVelocita;
    AudioClip suonoIngrandimento;
    AudioClip suonoBomba;
    AudioClip suonoCreato;

    void Crea(TipoPowerUp tipo);
    void CreaVelocita() { Crea(TipoPowerUp::Velocita); }
    void CreaIngrandimento() { Crea(TipoPowerUp::Ingrandimento); }
    void CreaBomba() { Crea(TipoPowerUp::Bomba); }
    /// Takes it off the floor. Its effect is the roller's business.
    void Raccolto(Giocatore giocatore);
};

}  // namespace brenvale::paint
