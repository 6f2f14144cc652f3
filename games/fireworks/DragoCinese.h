#pragma once

#include <vector>

#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/content/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::fireworks {

class GirandolaRazzi;

/// A side's dragon, which glides across the field with a wave running down its body. Its head blows up any
/// rocket that flies into it, and the dragon laughs.
class DragoCinese : public Component {
public:
    // Set by the tree.
    /// Radians a second, how fast the wave runs; the height of the wave, in world units.
    float velocitaVerticale = 10;
    float movimentoVerticale = 1;
    /// Radians, how far each segment lags behind the one before; more makes a longer wave.
    float differenzaTempoSegmento = 0.2F;
    /// World units between segments, and how many there are; more makes a longer dragon.
    float distanzaSegmenti = 0.5F;
    int numeroSegmenti = 6;
    /// Seconds for the crossing; more keeps the dragon out longer.
    float velocitaDrago = 5;
    Ref<Node> testa;
    Ref<Node> mandibola;
    /// Tinted with the side's colour.
    Ref<SpriteRenderer> spriteTesta;
    Ref<SpriteRenderer> spriteMandibola;
    Ref<SpriteRenderer> orecchioDavanti;
    Ref<SpriteRenderer> orecchioDietro;
    /// The rotation of the head and segments at the bottom and the top of the wave.
    Ref<Node> rotazioneTestaInBasso;
    Ref<Node> rotazioneTestaInAlto;
    /// The template of a body segment, a node made from a tree with a sprite below it.
    Ref<Node> modelloSegmentoCorpo;
    /// One is drawn for each laugh.
    std::vector<AudioClip> risata;

    // The state of the dragon.
    /// Its side and wheel, taken from the wheel.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<GirandolaRazzi> girandola;
    /// The segments made at the start, and their pictures.
    std::vector<Ref<Node>> segmentiCorpo;
    std::vector<Ref<SpriteRenderer>> segmentiCorpoSprite;
    /// A laugh is running.
    bool isRidendo = false;

    void Inizializza(GirandolaRazzi& wheel);
    void CreaCorpo();
    void Spawna(Giocatore side);
    void Colora(Color colore);
    void ViaggioCompletato();
    void Ridi();

    void onFrame() override;

private:
    Routine Risata();
};

}  // namespace brenvale::fireworks
