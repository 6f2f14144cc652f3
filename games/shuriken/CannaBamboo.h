#pragma once

#include "app/match/Giocatore.h"
#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::shuriken {

class ControllerShuriken;

/// One bamboo cane, which the star cuts once.
class CannaBamboo : public Component {
public:
    /// Its owner, who loses a point when it is cut.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<ControllerShuriken> controller;
    /// The part that falls away at the cut, and the stump.
    Ref<SpriteRenderer> sopra;
    Ref<SpriteRenderer> sotto;
    /// The splinters of the cut.
    Ref<ParticleEmitter> particella;
    AudioClip suonoTaglio;
    /// Cut already.
    bool tagliata = false;

    void Taglia();
    /// Takes on its side's colour.
    void Colora();

    void onFirstFrame() override { startRoutine(Colorazione()); }

private:
    Routine Colorazione();
};

}  // namespace brenvale::shuriken
