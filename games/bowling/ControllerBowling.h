#pragma once

#include <memory>
#include <vector>

#include "app/match/ControllerLivello.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"

namespace brenvale {
class Body3D;
class Material;
class OmbraDeformabile;
class Rotazione;
class Tocco;
}  // namespace brenvale

namespace brenvale::bowling {

/// The whole duel: the sides take rounds of up to two throws in turn, on a lane that runs along +z.
class ControllerBowling : public ControllerLivello {
public:
    /// Pins in a rack.
    static constexpr int kNumeroBirilli = 10;

    /// Rounds of both sides together; more makes a longer match. A tie is played on.
    int matchNecessari = 10;
    /// The points of a strike and of a spare; more rewards clearing the rack.
    int punteggioStrike = 14;
    int punteggioSpare = 12;
    /// The forward force on the rolling ball, which sees it to the end line; more keeps a slow throw going.
    float spintaCostante = 10;
    /// The most sideways speed that a throw starts with, in world units a second; more allows a wider angle.
    float massimaAmpiezzaOrizzontale = 1;
    /// The share a second of the way to the finger that the held ball covers; more follows it tighter.
    float velocitaLerpPalla = 10;
    /// A throw's speed, in world units a second, for each world unit between the ball and the finger that
    /// lets it go; more makes a short flick faster.
    float potenzaLancio = 10;
    /// The least and the greatest speed of a throw, in world units a second.
    Vec2 intervalloPotenzaLancio;
    /// The sideways force for each world unit that a finger moves in a frame, and its limit; more curves the
    /// ball harder.
    float potenzaEffetto = 0;
    float potenzaEffettoMassima = 0;
    /// At this speed of the ball, in world units a second, its holes spin at `velocitaRotazioneBuchiMassima`,
    /// in hundreds of degrees a second.
    float velocitaRaggiuntaMassima = 10;
    float velocitaRotazioneBuchiMassima = 10;
    /// Each maps a uniform draw to the computer's error: 0 is far left, 0.5 none and 1 far right.
    Curve curvaEasy;
    Curve curvaMedium;
    Curve curvaHard;
    /// The spacing of the rack, across and along the lane, in world units.
    float distanzaBirilli = 0;
    float distanzaBirilliVerticale = 0;

    /// The ball's body, the spin of its finger holes, and where it waits before a throw.
    Ref<Body3D> pallaRigid;
    Ref<Rotazione> rotazioneBuchi;
    Ref<Node> posizionePallaIniziale;
    /// A finger that starts beyond this line throws the ball; one before it moves it along the foul line.
    Ref<Node> lineaLancio;
    /// The pins are judged as the ball passes it.
    Ref<Node> lineaFineLancio;
    Ref<Node> fugaSinistra;
    Ref<Node> fugaDestra;
    Ref<Node> miraCorrettaCPU;
    /// Its x is the computer's largest error.
    Ref<Node> miraSbagliataCPU;
    /// The lane's touch area.
    Ref<Node> trigger;
    /// Takes the colour of the side on turn.
    std::shared_ptr<Material> materialeStrisciaBirilli;
    /// Carries the view from one side's pose to the other's.
    Ref<Node> pernoRotazione;
    Ref<Node> rotazioneRossa;
    Ref<Node> rotazioneBlu;
    std::vector<AudioClip> suoniPallaToccaTerra;
    Ref<Node> containerBirilli;
    Ref<Node> containerOmbreBirilli;
    /// The head pin comes first. The shadows are in the same order.
    std::vector<Ref<Node>> birilli;
    std::vector<Ref<OmbraDeformabile>> ombreBirilli;

    // For the show round the lane; the rules depend on none of them.

    /// With the round's points, while `turno`, `match` and `tiro` are still those of that round.
    Event<int> roundScored;
    /// Pins start to shrink away, and a new rack has landed.
    Event<> pinsSwept;
    Event<> pinsRacked;

    /// The side that throws now.
    Giocatore turno = Giocatore::ROSSO;
    /// Rounds finished.
    int match = 0;
    /// 0 during a round's first throw, 1 during its second.
    int tiro = 0;
    bool pallaPresa = false;
    /// From the throw until the ball is ready for the next one.
    bool pallaLanciata = false;
    std::vector<Ref<Body3D>> birilliRigid;
    std::vector<Vec3> posizioniInizialiBirilli;

    void Avvio() override;

    void OnPress(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    void OnExit(const Tocco& /*tocco*/) {}
    void OnSwipe(const Tocco& /*tocco*/) {}

    /// Ignored while the ball is rolling.
    void Lancia(Vec3 direzione);
    void LanciaCPU(Vec3 mira);

    /// Indices into `birilli`. A pin that is upright but far from home is in neither list.
    std::vector<std::size_t> BirilliInPiedi() const;
    std::vector<std::size_t> BirilliCaduti() const;

    /// Fills `birilli` and `ombreBirilli` from their containers.
    void PrendiBirilli();
    /// Lays the rack out behind the head pin.
    void PosizionaBirilliEditor();

    void onFrame() override;
    void onPhysicsStep() override;

private:
    void Mira(Vec3 dito);
    Curve CurvaErrore() const;

    Routine DopoIlLancio();
    Routine RaddrizzaBirilli(std::vector<std::size_t> inPiedi);
    Routine ProssimoTiro();
    Routine CambioTurno();
    Routine RimettiTuttiBirilli();
    Routine ApriTiro(int numero);

    void AssegnaPunti();
    void PassaTurno();
    void RiportaPalla();
    void RitiraBirillo(std::size_t indice);
    void CalaBirillo(std::size_t indice);
    void ScalaBirillo(std::size_t indice, float scala);
    Vec3 BersaglioCPU() const;
};

}  // namespace brenvale::bowling
