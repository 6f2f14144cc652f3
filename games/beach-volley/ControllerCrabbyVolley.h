#pragma once

#include <memory>
#include <vector>

#include "VelmoFramework/Scripts/foundations/Box.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/motion/AncoraAiBordi.h"
#include "VelmoFramework/Scripts/tween/CurvaBezier.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"

namespace brenvale::beach_volley {

class Granchio;
class PallaVolley;

/// Volleyball between two crabs on the sand. The ball is no body: a crab that meets it low sends it along
/// an arc to the middle of the other court, and the hitter may bend its landing for a moment by moving.
/// A flight that nobody returns is a point for the side that hit it.
class ControllerCrabbyVolley : public ControllerLivello {
public:
    /// World units of height: the ball can be hit only while it is no higher than this. More lets the
    /// crabs reach it earlier in its fall.
    float altezzaGranchio = 0.2F;
    /// Seconds that the longest flight lasts; more gives slower rallies. Each hit of a rally, the first
    /// included, takes a fiftieth of it off its flight, down to 0.7 s.
    float velocitaPalla = 0.7F;
    /// The ease of every flight along its arc, from 0 to 1.
    Curve curvaAnimazioneTraiettoria;
    /// World units that one frame of steering at full deflection moves the landing point at the start of a
    /// flight; more bends shots further.
    float potenzaEffetto = 0.5F;
    /// Seconds after a hit before its side may steer it; more leaves less time to bend it.
    float ritardoEffetto = 0.1F;
    /// Blue's and red's courts: where a steered ball may land.
    Box campoNord;
    Box campoSud;
    /// The serving spots in blue's and red's half.
    Ref<Node> posizionePallaNord;
    Ref<Node> posizionePallaSud;
    /// A wave that washes the sand after each point.
    Ref<Transizione> onda;
    Ref<Granchio> granchioRosso;
    Ref<Granchio> granchioBlu;
    /// Decorations pinned to the screen's edges, which slide away when play opens.
    Ref<AncoraAiBordi> scriptOmbrellone;
    Ref<AncoraAiBordi> scriptPalme;
    Ref<PallaVolley> scriptPalla;
    Ref<Touchable> touchableRosso;
    Ref<Touchable> touchableBlu;
    std::vector<AudioClip> suonoRimbalzo;
    AudioClip suonoFallo;
    Ref<Node> palla;
    /// The flight's start, its two handles and its landing point. The handles are the tree's: the code
    /// moves only the two ends.
    Ref<Node> posizioneLancio;
    Ref<Node> manigliaLancio;
    Ref<Node> manigliaArrivo;
    Ref<Node> posizioneArrivo;

    /// The computer's speed factor, from 0 to 1, drawn again at every hit.
    float difficolta = 0;
    /// Follows the four flight nodes wherever they are.
    std::shared_ptr<CurvaBezier> curvaTraiettoria;
    TweenRef tweenTraiettoria;
    /// The side that hit last may steer its shot.
    bool canEffetto = false;
    Vec3 centroCampoNord;
    Vec3 centroCampoSud;
    /// Hits in this rally.
    int rimbalzi = 0;

    void Avvio() override;
    void Inizializza() override;

    /// A crab of that side met the ball there.
    void Rimbalza(Vec3 posizioneContatto, Giocatore giocatore);
    /// A flight ended with nobody there to return it.
    void PallaTerra();
    /// Puts everything back for a serve by the side that lost the point.
    void ResettaPosizioni(Giocatore giocatoreCheHaSegnato);
    /// Bends the landing point of a shot that this side has just hit.
    void EffettoPalla(Vec2 direzione, Giocatore giocatore);
    /// The seconds that a flight of the present rally lasts.
    float DurataVolo() const;

    void onFrame() override;

private:
    void MettiPalla(Ref<Node> posizione) const;
    void MuoviCPU() const;
    Routine DopoPunto(Giocatore giocatoreCheHaSegnato);
    void NascondiDecorazione(Ref<AncoraAiBordi> decorazione, float offsetFinale) const;
};

}  // namespace brenvale::beach_volley
