#pragma once

#include <vector>

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "app/match/Giocatore.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace brenvale::diamond_heist {

class ControllerDiamante;

/// One side's hand. A press sends it at the diamond; on arrival it either takes the diamond home or, when
/// the case is on or the diamond gone, bounces off and comes back slowly. It strikes again only once home.
class ManoDiamante : public Component {
public:
    // Set by the tree.
    /// The side whose hand this is, and who scores what it carries home.
    Giocatore giocatore = Giocatore::ROSSO;
    /// Seconds of the reach to the diamond. Larger makes the hand slower to get there.
    float velocitaPrendi = 0.1F;
    Curve curvaAnimazionePrendi;
    /// Seconds of the way home with the diamond, and so of the wait before the point counts.
    float velocitaRitorna = 1;
    Curve curvaAnimazioneRitorna;
    /// Seconds of the way home after a miss. Larger punishes a strike at the glass harder.
    float velocitaRitornaPiano = 1;
    Curve curvaAnimazioneRitornaPiano;
    Ref<ControllerDiamante> controllerDiamante;
    /// The part that moves.
    Ref<Node> mano;
    /// The hand reaches to this point's y.
    Ref<Node> posizioneDiamante;
    /// Where the burst of a miss shows.
    Ref<Node> posizioneImpatto;
    /// The diamond is carried to this point's y.
    Ref<Node> posizioneRiportoDiamante;
    std::vector<AudioClip> suonoTeca;
    AudioClip suonoPreso;

    // The state of the hand.
    /// On its way to the diamond, and on its way home; it strikes again only when neither holds.
    bool isPrendendo = false;
    bool isRitornando = false;
    /// Where the hand waits, taken on its first frame.
    Vec3 posizioneManoIniziale;

    /// A finger on the hand's area: a strike, when input is open.
    void OnPress(const Tocco& tocco);
    /// Nothing while the hand is out or on its way home.
    void Prendi();
    /// Nothing while the hand is out or on its way home; `piano` takes the slow way.
    void Ritorna(bool piano);
    /// Does nothing: a hand's action runs to its end.
    void FermaAzione() {}

    void onFirstFrame() override;

private:
    Routine RoutinePrendi();
    Routine RoutineRitorna(bool piano);
    /// The strike failed: glass, or a diamond that the other hand has.
    void Mancato();

    RoutineHandle prendi_;
    RoutineHandle ritorna_;
};

}  // namespace brenvale::diamond_heist
