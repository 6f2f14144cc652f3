#pragma once

#include "app/match/MetodiStaticiBrenvale.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace brenvale {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace brenvale

namespace brenvale::whack_a_mole {

class ControllerWhackAMole;

/// One hole with its mole. The mole comes up in a bandana of one side's colour, stays up for a while that
/// shortens as the match quickens, and goes down again; a hit stuns it, and its hole is free again as soon
/// as it starts down.
class BucaTalpa : public Component {
public:
    enum class PosizioneTalpa { Nascosta = 0, Uscita = 1, Stordita = 2, Transizione = 3 };

    // Set by the tree.
    /// Keeps the free holes and the pace, and takes the points.
    Ref<ControllerWhackAMole> controller;
    /// Seconds that the mole takes to grow out of its hole or shrink back. Larger is a lazier mole.
    float velocitaUscita = 0.25F;
    /// Seconds from the start of a move up or down until the mole counts as up or down. Larger leaves a
    /// rising mole out of reach for longer; above about 0.2 a strong computer taps before it is up.
    float velocitaEntrata = 0.15F;
    /// The mole, grown from (0, 1, 1) to (1, 1, 1) in scale: its own x axis is its height.
    Ref<Node> mesh;
    Ref<SpriteRenderer> bandana;
    Ref<ParticleEmitter> particelle;
    Ref<ParticleEmitter> particelleRitorno;
    Ref<ParticleEmitter> particelleColpito;
    /// The dizzy eyes of a stunned mole.
    Ref<Node> occhioSX;
    Ref<Node> occhioDX;

    // The state of the match.
    /// The side whose bandana the mole wears, and so the side that a hit scores for.
    Giocatore coloreTalpa = Giocatore::ROSSO;
    /// Only a mole that is `Uscita` can be hit.
    PosizioneTalpa posizioneTalpa = PosizioneTalpa::Nascosta;
    /// Seconds up so far, and seconds that it stays up.
    float timerVita = 0;
    float vita = 0;
    /// The bandana of a stunned mole, which has lost it.
    Color coloreTrasparente;

    void onFirstFrame() override;
    void onFrame() override;

    void EsciTalpa(Giocatore colore);
    void Colpita();
    void Ritorna();
    bool IsFuori() const { return posizioneTalpa == PosizioneTalpa::Uscita; }
    bool IsNascosta() const { return posizioneTalpa == PosizioneTalpa::Nascosta; }

private:
    void Imposta(PosizioneTalpa posizione) { posizioneTalpa = posizione; }
    void MostraOcchi(bool mostra) const;
    Routine Apri();
};

}  // namespace brenvale::whack_a_mole
