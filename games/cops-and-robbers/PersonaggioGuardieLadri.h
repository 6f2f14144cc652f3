#pragma once

#include <vector>

#include "VelmoFramework/Scripts/interface/CopiaAttributi.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/cops-and-robbers/Personaggio.h"

namespace brenvale::cops_and_robbers {

class ControllerGuardieLadri;

enum class TipoGuardieLadri { Guardia = 0, Ladro = 1 };

/// One side's character in its role for the leg: the guard, who carries the torch, or the thief, who wears
/// the money bag, picks up the money and is slowed in the beam unless it stands in a shadow. Against the
/// computer, blue's steers itself (in PersonaggioGuardieLadriCPU.cpp).
class PersonaggioGuardieLadri : public Component {
public:
    /// What the computer's thief is doing; only shown.
    enum class Stato { FugaDallaGuardia = 0, FugaDalFascio = 1, RaccoltaMonete = 2 };

    /// The role it starts in, its runner, the rules, and whether the computer steers it.
    TipoGuardieLadri ruolo = TipoGuardieLadri::Guardia;
    Ref<Personaggio> personaggio;
    Ref<ControllerGuardieLadri> controller;
    bool CPU = false;

    /// A thief's push and top speed, and a guard's, as the runner takes them; more makes that role faster.
    /// The push is in mass times world units a second squared, the top speed in world units a second.
    float velocitaLadro = 800;
    float velocitaMassimaLadro = 10;
    float velocitaGuardia = 400;
    float velocitaMassimaGuardia = 5;

    /// The arm that holds the torch or the bag, and the pictures that take the role's colour.
    Ref<Node> braccio;
    Ref<SpriteRenderer> rendererCappello;
    Ref<SpriteRenderer> rendererBraccioDestro;
    Ref<SpriteRenderer> rendererBraccioSinistro;
    Ref<SpriteRenderer> rendererBusto;
    Ref<SpriteRenderer> rendererGambaDestra;
    Ref<SpriteRenderer> rendererGambaSinistra;
    std::vector<Ref<SpriteRenderer>> rendererManiche;
    /// Each role's hat and sleeve.
    Sprite cappelloLadro;
    Sprite cappelloGuardia;
    Sprite manicaLadro;
    Sprite manicaGuardia;
    /// Each role's tint of hat, arms, torso and legs.
    Color coloreLadro;
    Color coloreGuardia;
    /// Where the arm goes in each role; the arm's follower moves it there.
    Ref<Node> attaccoBraccioLadro;
    Ref<Node> attaccoBraccioGuardia;
    Ref<CopiaAttributi> scriptCopiaAttributi;
    /// The torch, its beam, and the money bag.
    Ref<Node> torcia;
    Ref<Node> fascioLuce;
    Ref<Node> saccoSoldi;
    /// Sweat and a trembling loop, while a thief is lit.
    Ref<ParticleEmitter> gocceSudore;
    Ref<AudioPlayer> tremolio;
    AudioClip suonoMonetaPresa;

    // The computer's, set by the tree where it wants other values.
    /// The thief flees a guard nearer than this, in world units; more makes it flee sooner.
    float sogliaFugaDallaGuardia = 3;
    /// Seconds of collecting after which the thief tries another banknote once; less gives up sooner.
    float tempoMassimoPerRaccogliereMoneta = 5;
    /// What the thief's rays meet: the walls and the obstacles.
    LayerMask raycastLayerMask;

    /// Where it starts every leg, and where its beam sits on the torch.
    Vec3 posizioneIniziale;
    Vec3 posizioneInizialeFascioLuce;
    /// In the other's beam, and in a shadow. Plain flags, not counts of overlapping areas.
    bool isColpitoDalFascio = false;
    bool isInOmbra = false;

    // The computer's state.
    /// The piece it is heading for.
    Ref<Node> monetaPiuVicina;
    /// Seconds spent collecting since the last pick-up or switch.
    float timerTentaDiPrendereMoneta = 0;
    /// Seconds since the last escape decision.
    float timerDecisione = 1;
    /// The guard's spell: seconds into it, its length, and whether it chases.
    float timerPosizioneRandom = 0;
    float sogliaTimerRandom = 3;
    bool insegui = false;
    /// The wanted direction, and the smoothed one that it runs.
    Vec2 direzioneFuga;
    Vec2 direzioneVoluta;
    Stato stato = Stato::RaccoltaMonete;

    /// For the looks: a piece picked up, with its points.
    Event<int> eventoMonetaPresa;
    /// For the looks: this thief has touched the guard.
    Event<> eventoCatturato;

    void SetCanTap(bool valore);
    void ImpostaPersonaggio(TipoGuardieLadri nuovoRuolo);
    void ImpostaPersonaggioGuardia() { ImpostaPersonaggio(TipoGuardieLadri::Guardia); }
    void ImpostaPersonaggioLadro() { ImpostaPersonaggio(TipoGuardieLadri::Ladro); }
    void MettiManiche();
    /// Lit in the open, and back in the dark.
    void Scoperto();
    void Nascosto();
    bool IsLadro() const { return ruolo == TipoGuardieLadri::Ladro; }
    bool IsGuardia() const { return ruolo == TipoGuardieLadri::Guardia; }
    TipoGuardieLadri RuoloInverso() const {
        return IsLadro() ? TipoGuardieLadri::Guardia : TipoGuardieLadri::Ladro;
    }

    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;
    void onTriggerBegin2D(const Contact2D& contact) override;
    void onTriggerEnd2D(const Contact2D& contact) override;

    // The computer, in PersonaggioGuardieLadriCPU.cpp.

    /// One frame of the computer's decisions, and the run that follows.
    void AggiornaCPU(float dt);

private:
    void ScegliMoneta();
    void DecidiLadro(float dt);
    void DecidiGuardia(float dt);
    Vec2 VettoreInseguimento() const;
    void ScegliLatoDiFuga();
    void PrendiPezzo(Node& pezzo, int punti);
    bool IsProprioFascio(const Node& altro) const;
};

}  // namespace brenvale::cops_and_robbers
