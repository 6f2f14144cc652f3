#pragma once

#include <vector>

#include "VelmoFramework/Scripts/foundations/RandomizerNonRipete.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/minigolf/PistaMinigolf.h"

namespace brenvale::minigolf {

/// Single shots in turn at one hole, from alternate ends of the course. A holed ball is a point, the track
/// changes after every pair of shots, and from the eighth shot on a lead of `punteggioPerVincere` after a
/// pair wins.
class ControllerMinigolf : public ControllerLivello {
public:
    /// The linear drag that a braked ball is brought to.
    static constexpr float kDragFrenata = 10;

    /// Ball speed, in units a second, for each unit of pull. Larger shoots harder.
    float modificatorePotenza = 0;
    /// The shortest pull, in world units: a shorter one shoots as hard as this.
    float potenzaMinima = 1;
    /// The longest pull of a person, in world units; a longer one shoots no harder.
    float potenzaMassima = 5;
    /// The computer's longest pull at each level, in world units. Larger lets it shoot harder.
    float potenzaMassimaCPUEasy = 0;
    float potenzaMassimaCPUMedium = 0;
    float potenzaMassimaCPUHard = 0;
    /// Contacts in a shot after which the ball is braked. Larger lets it bounce about longer.
    int rimbalziPrimaDiFermarsi = 0;
    /// Seconds over which the braking drag rises to 10. Larger lets a braked ball roll on further.
    float tempoFrenata = 0;
    /// World units: letting go closer than this to the ball's centre is no shot, and the side may pull again.
    float raggioPallina = 0;
    /// Units a second: a ball slower than this for `tempoPallaFerma` has come to rest and ends its shot.
    float velocitaPallaFerma = 0.05F;
    /// Seconds that a ball must stay that slow.
    float tempoPallaFerma = 0.5F;

    /// The ball's touch area, where a pull begins.
    Ref<Touchable> touchablePallina;
    /// Moved to the shooter's end each turn. It must stay enabled while aiming, and cover the screen.
    Ref<Touchable> touchableSfondo;
    Ref<LineRenderer> lineaTraiettoria;
    Ref<Node> pallinaTrans;
    Ref<Body2D> pallinaRigid;
    /// Tinted with the shooter's colour.
    Ref<SpriteRenderer> sfondoCampo;
    /// Its 2D trigger meets the ball.
    Ref<Node> buca;
    /// The ball starts at the shooter's end, and the hole stands at the other.
    Ref<Node> posizioneGiocatoreRosso;
    Ref<Node> posizioneGiocatoreBlu;
    /// Shown while aiming.
    Ref<Node> bordoSelezionato;
    AudioClip suonoPallaInBuca;
    /// Index 0 is the track that the tree shows at the start.
    std::vector<Ref<PistaMinigolf>> listaPiste;

    /// The side whose shot it is.
    Giocatore turno = Giocatore::ROSSO;
    /// -1 before the first shot, 0 during it.
    int numeroTurno = -1;
    /// Contacts in this shot.
    int rimbalzi = 0;
    int pistaCorrente = 0;
    bool pallinaPresa = false;
    bool isCambiandoTurno = false;
    bool isFrenando = false;
    TweenRef tweenFrenata;
    RandomizerNonRipete randomizzatorePiste;

    void Avvio() override;
    void onPhysicsStep() override;

    // Bound in the tree.
    void PrendiPallina(const Tocco& tocco);
    void MuoviDito(const Tocco& tocco);
    void LasciaPallina(const Tocco& tocco);
    /// A solid contact of the ball.
    void Collisione();
    void PallaInBuca();
    /// One point to the shooter, as for a holed ball. For trying things out.
    void SetVittoria();

    void CambiaTurno();
    void PosizionaBucaPalla() const;
    void Lancia(Vec3 posizioneRilascio);
    float PrendiPotenzaMassima() const;
    Vec3 VettoreDifficolta() const;
    void BloccaPalla() const;
    void SbloccaPalla() const;
    void PallaFerma();
    bool ControllaVittoria() const;
    using ControllerLivello::Vittoria;
    /// The side ahead wins; nothing on a tie.
    void Vittoria();
    void CambiaPista();

    bool IsTurnoCPU() const { return GiocaCPU(turno); }
    /// A shot has been struck and has not yet ended.
    bool IsTiroInCorso() const { return tiroInCorso_; }
    Vec3 PosizioneDi(Giocatore giocatore) const;

private:
    Routine TurnoRoutine();
    void Frena();
    void MostraLinea();

    /// Only the finger that took the ball aims and lets go.
    int dito_ = 0;
    bool tiroInCorso_ = false;
    bool isInBuca_ = false;
    float tempoFerma_ = 0;
};

}  // namespace brenvale::minigolf
