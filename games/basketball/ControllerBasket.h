#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Color.h"

namespace brenvale {
class ApplicaForzaCostante;
class Body3D;
class Draggable;
class SpriteRenderer;
class Touchable;
class TrailRenderer;
}  // namespace brenvale

namespace brenvale::basketball {

class Canestro;
class CPU_Basket;

/// Keeps track of whose ball it is, counts the baskets and drops each new ball. Red's half is the south one,
/// where z is not above 0.
class ControllerBasket : public ControllerLivello {
public:
    enum class PossessoPalla { Nessuno = 0, Rosso = 1, Blu = 2 };
    enum class LancioPalla { NonLanciata = 0, PallaLanciataDalRosso = 1, PallaLanciataDalBlu = 2 };

    /// The ball: its body, its node, its picture, the drag and the touch area that throw it, its trail, the
    /// glow in the colour of its owner, and its shadow.
    Ref<Body3D> pallaRigid;
    Ref<Node> pallaTrans;
    Ref<Node> pallaMesh;
    Ref<Draggable> draggablePalla;
    Ref<Touchable> touchablePalla;
    Ref<TrailRenderer> trailPalla;
    Ref<SpriteRenderer> aureaPalla;
    Ref<Node> ombraPalla;
    /// The point that the shadow leans toward.
    Ref<Node> centro;

    /// The upward speed given at every release, in world units a second; more throws higher and longer.
    float potenzaLancioAlto = 1;
    /// Degrees of spin for each world unit travelled; more spins the ball faster.
    float velocitaRotazionePalla = 10;
    /// How far, in world units, the shadow of a ball far from `centro` leans past the ball toward it.
    float offsetOmbra = 1;
    /// The height, in world units, at which the shadow reaches `centro`; more keeps it nearer the ball.
    float altezzaMassimaPalla = 10;
    /// Seconds that the ball takes to vanish into the net; more lingers on a basket.
    float velocitaPallaInRete = 0.5F;
    /// The least and the most seconds that the computer waits before it grabs; more makes a slower computer.
    Vec2 velocitaConCuiPrendeLaPallaCPUEasy;
    Vec2 velocitaConCuiPrendeLaPallaCPUMedium;
    Vec2 velocitaConCuiPrendeLaPallaCPUHard;

    /// The glow's colours: red's, blue's, and the colour of a ball that nobody holds.
    Color coloreRosso;
    Color coloreBlu;
    Color coloreNeutro;
    /// The computer, which throws for blue in a match against it.
    Ref<CPU_Basket> computer;
    /// Each shows unless the ball is the other side's.
    Ref<Node> triggerRosso;
    Ref<Node> triggerBlu;
    /// An extra pull down on the ball while it flies above the hoops.
    Ref<ApplicaForzaCostante> scriptGravitaDoppia;
    /// Played at a grab and at a basket, one of each list at random, and when the crowd cheers.
    std::vector<AudioClip> suoniPallaPresa;
    std::vector<AudioClip> suoniPallaInRete;
    AudioClip suonoOvazione;
    /// Tells the scenery who has scored.
    Event<Giocatore> eventoOnPunto;

    /// Who holds the ball, who threw it, whether a finger has it, and whose it is after the last basket.
    PossessoPalla possessoPalla = PossessoPalla::Nessuno;
    LancioPalla lancioPalla = LancioPalla::NonLanciata;
    bool pallaInMano = false;
    PossessoPalla aChiDevoDareLaPalla = PossessoPalla::Nessuno;

    void Avvio() override;
    void Inizializza() override;

    void PallaPresa();
    void LanciaPalla();
    /// Frees a ball that has reached the floor of the other half. Call it for as long as the contact lasts,
    /// since a ball may also roll over the line.
    void PallaToccaPerTerra();
    void PallaInRete(const Canestro& canestro);
    void SetPossessoPalla(PossessoPalla possesso);
    /// Drops a new ball.
    void Resetta();

    void AttivaPalla() const { SetPallaActive(true); }
    void DisattivaPalla() const { SetPallaActive(false); }
    void SetPallaActive(bool attiva) const;
    bool PallaInCampoNord() const { return pallaTrans->position().z > 0; }
    bool PallaInCampoSud() const { return !PallaInCampoNord(); }
    float PrendiVelocitaConCuiPrendeLaPallaCPU() const;

    void onFrame() override;
    void onLateFrame() override;

private:
    void DopoLaRete();
    void RuotaPalla() const;
    void AggiornaLancio();
    Color ColorePossesso() const;
};

}  // namespace brenvale::basketball
