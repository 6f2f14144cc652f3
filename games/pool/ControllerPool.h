#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/ControllerLivello.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/pool/TagPallaBiliardo.h"

namespace brenvale::pool {

class PallaBiliardoBianca;

inline constexpr int kBallsPerSide = 7;

constexpr TipoPallaBiliardo PallaDi(Giocatore giocatore) {
    return IsRosso(giocatore) ? TipoPallaBiliardo::ROSSA : TipoPallaBiliardo::BLU;
}

/// Turns, shots, fouls and the computer's play. A side shoots on while it pots its own balls cleanly, and the
/// black decides the match.
///
/// `vinto` also locks the person out from the start of the computer's turn until its shot; only the shell's
/// own flag tells a real victory.
class ControllerPool : public ControllerLivello {
public:
    /// The camera's size at rest, on a screen no narrower than 9:16.
    static constexpr float kRestSize = 22;
    /// The still marker's scale when it shows.
    static constexpr float kMarkerScale = 0.3F;
    /// How far the camera backs off for each unit of pull, which gives the finger room near a cushion.
    static constexpr float kZoomPerPull = 0.5F;

    /// The cue ball: its node, its body, and its rules.
    Ref<Node> pallaBianca;
    Ref<Body2D> pallaBiancaRigidbody;
    Ref<PallaBiliardoBianca> pallaBiancaScript;
    /// Where a potted cue ball comes back.
    Ref<Node> posizioneBiancaIniziale;
    /// The touch area, with a Segui that starts disabled.
    Ref<Node> triggerPallaBianca;

    /// Every ball, potted ones too. Those on the table have a scale of exactly 1.
    std::vector<Ref<Body2D>> listaPalle;
    std::vector<Ref<Node>> listaPalleBlu;
    Ref<Node> pallaNera;
    /// Turned round when blue breaks.
    Ref<Node> containerPalline;
    /// The head of the rack takes the breaker's colour, and one back ball the other's.
    Ref<TagPallaBiliardo> pallaDavanti;
    Ref<SpriteRenderer> spritePallaDavanti;
    Ref<TagPallaBiliardo> pallaDaCambiareDietro;
    Ref<SpriteRenderer> spritePallaDaCambiareDietro;

    /// The camera, which comes nearer as the cue is pulled.
    Ref<Camera> telecamera;
    /// Two-point lines from the cue ball: back to the finger, and ahead to what it will meet.
    Ref<LineRenderer> freccia;
    Ref<LineRenderer> traiettoria;
    LayerMask layerMaskTraiettoria;
    Ref<Node> indicatorePallaFerma;

    /// The shot's speed, in world units a second, for each world unit of pull, and the longest pull that
    /// counts, in world units; more of either allows harder shots.
    float potenzaLancio = 0;
    float potenzaMassima = 0;
    /// A ball drops only when it is faster than this, in world units a second; more lets slow balls sit on
    /// the lip.
    float velocitaMassimaPerEntrareInBuca = 0;
    /// The squared speed, in world units squared a second squared, up to which a ball counts as still; more
    /// ends a shot sooner.
    float sogliaFermo = 0.5F;
    AudioClip suonoPallaInBuca;
    Ref<AudioPlayer> fischio;
    /// Raised with the pull of every shot, once cut to `potenzaMassima`.
    Event<Vec2> eventoOnTiro;

    /// The side whose shot it is.
    Giocatore turno = Giocatore::ROSSO;
    /// Finished shots.
    int numeroTiri = 0;
    int palleInBucaROSSEnelTurno = 0;
    int palleInBucaBLUnelTurno = 0;
    bool isFallo = false;
    bool isAzioneFinita = true;
    bool isCaricando = false;
    bool isFermo = false;
    float timerFermo = 0;
    bool biancaHaColpito = false;

    void Avvio() override;
    void Inizializza() override;
    void onPhysicsStep() override;

    void OnDrag(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    void LanciaPalla(Vec2 direzione);

    void PallaInBuca(TipoPallaBiliardo tipo, Node& palla, const Node& buca);
    void BiancaInBuca();
    void NeraInBuca();
    void Fallo(Giocatore giocatore);
    void Punto(Giocatore giocatore);
    void AzioneFinita();
    void CambiaTurno();

    void BloccaPalle();
    bool ControllaSeFermo() const;
    bool PalleInTween() const;
    /// The side has no ball of its own left.
    bool IsAllaNera(Giocatore giocatore) const { return GetPunteggioGiocatore(giocatore) >= kBallsPerSide; }
    /// It would be a foul for the side on turn to touch a ball of this kind first.
    bool IsFalloColpire(TipoPallaBiliardo tipo) const;
    float DimensioneARiposo() const;

    /// Has the computer shoot in a second; once, however often it is asked meanwhile.
    void TiroCPU();
    void TiroCPUdelayed();
    /// None when blue has nothing to aim at.
    Ref<Node> TrovaPallaCPU() const;

private:
    Vec2 PosizioneBianca() const { return pallaBianca->position().xy(); }
    void Assegna(TagPallaBiliardo& palla, SpriteRenderer& sprite, Giocatore giocatore) const;
    void PallaColorataInBuca(Giocatore proprietario);
    int& PalleInBucaNelTurno(Giocatore giocatore);
    void ScalaIndicatore(float scala, float tempo) const;
    bool VedePallaBlu(Vec2 direzione) const;
    Ref<Node> PallaBluPiuVicina() const;

    /// The finger that is pulling; the others have no say.
    ToccoRef dito_;
    bool tiroCPUInAttesa_ = false;
};

}  // namespace brenvale::pool
