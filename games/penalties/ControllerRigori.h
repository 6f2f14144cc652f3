#pragma once

#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"

namespace brenvale {
class AudioPlayer;
class Camera;
class SpriteRenderer;
class Tocco;
}  // namespace brenvale

namespace brenvale::penalties {

class PallaCalcio;

/// The shoot-out: the side on turn shoots, the other keeps goal, and they swap after every shot. The goal
/// lies towards +y, and the view rolls over for blue's shots so that the shooter always faces it.
class ControllerRigori : public ControllerLivello {
public:
    enum class PosizionePortiere { Centro = 0, Destra = 1, Sinistra = 2 };

    /// The camera, which turns with the turn.
    Ref<Camera> telecamera;
    /// The crowd's murmur, which swells in as the match opens.
    Ref<AudioPlayer> MyAudioSource;

    /// The ball, and its rules.
    Ref<Node> palla;
    Ref<PallaCalcio> scriptPalla;
    /// The penalty spot.
    Ref<Node> posizionePallaIniziale;

    /// Where a shot ends, in the goal's plane. The two Fuori lie wide of the posts.
    Ref<Node> traiettoriaTiroSinistraFuori;
    Ref<Node> traiettoriaTiroSinistra;
    Ref<Node> traiettoriaTiroCentro;
    Ref<Node> traiettoriaTiroDestra;
    Ref<Node> traiettoriaTiroDestraFuori;

    /// Seconds of a shot's flight: a larger value gives the keeper longer to read it.
    float velocitaTiro = 1;
    /// Eases the flight's progress.
    Curve curvaAnimazionePalla;
    /// The ball's growth, as a fraction of its size, against the share of the way from the spot to the
    /// goal's line. It is 0 at both ends, so the ball lands at its own size.
    Curve curvaIngrandimentoPalla;
    std::vector<AudioClip> suonoPalla;

    /// The keeper, and where it stands to keep the middle, the right or the left of the goal.
    Ref<Node> portiere;
    Ref<Node> posizionePortiereCentro;
    Ref<Node> posizionePortiereDestra;
    Ref<Node> posizionePortiereSinistra;
    /// Takes the colour of the side that keeps.
    Ref<SpriteRenderer> corpoPortiere;
    Ref<Node> braccioSx;
    Ref<Node> braccioDx;
    Ref<Node> posizioneBraccioAbbassatoDX;
    Ref<Node> posizioneBraccioAbbassatoSX;
    Ref<Node> posizioneBraccioAlzatoDX;
    Ref<Node> posizioneBraccioAlzatoSX;
    /// Seconds of a dive: a larger value makes the keeper slower to cover a side.
    float velocitaTuffo = 0.5F;
    Curve curvaAnimazioneTuffo;
    AudioClip suonoTuffo;

    /// The crowd's cheer at a goal, and the whistle at a miss.
    AudioClip suonoOvazione;
    AudioClip suonoFischio;

    /// The side that shoots.
    Giocatore turno = Giocatore::ROSSO;
    /// From the shot until the turn passes.
    bool pallaLanciata = false;
    /// The ball is on its way to the target.
    bool isLaunching = false;
    bool isDiving = false;
    /// The place of a keeper that a person plays.
    PosizionePortiere posizionePortiere = PosizionePortiere::Centro;
    /// The ball's present growth, as a fraction of its size.
    float percentualeIngrandimento = 0;
    Ref<SpriteRenderer> braccioDxSpriteRenderer;
    Ref<SpriteRenderer> braccioSxSpriteRenderer;

    void Avvio() override;

    void OnSwipeTiratore(const Tocco& tocco);
    void OnSwipePortiere(const Tocco& tocco);

    void Tira(Vec3 bersaglio);
    void Tuffo(Vec3 bersaglio);
    void TuffoFinito();
    void AlzaBraccia();
    void AbbassaBraccia();

    /// True when the point wins the match.
    bool Punto(Giocatore giocatore);
    void CambiaTurno();
    void TurnoCambiato();

    /// Whether a ball at rest here has gone in.
    bool IsGol(Vec3 posizione) const;
    /// The target that a swipe's sideways share picks, from -1 (all left) to 1.
    Ref<Node> BersaglioPerDirezione(float direzione) const;
    /// Where the computer dives against a shot at the target.
    Ref<Node> TuffoCPU(Vec3 bersaglio) const;
    /// Where the computer shoots.
    Ref<Node> BersaglioCPU() const;
    Ref<Node> PosizionePer(PosizionePortiere posizione) const;

    void onFrame() override;

private:
    Routine TiroCPU();
};

}  // namespace brenvale::penalties
