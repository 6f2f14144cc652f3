#pragma once

#include "VelmoFramework/Scripts/input/Tocco.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/interface/Corda.h"
#include "app/game-parts/PartiDaColorare.h"
#include "engine/content/AudioClip.h"
#include "engine/math/Curve.h"

namespace brenvale::chameleons {

class ControllerCamaleonti;
class LibellulaCamaleonte;

/// The chameleon on its branch. Its tongue shoots at a point and comes back; one that ends within the
/// dragonfly's catch radius eats it, and any other costs a life. Its eyes follow the dragonfly. Against the
/// computer it licks for blue at where the dragonfly is heading.
class Camaleonte : public Component {
public:
    // Set by the tree.
    /// Seconds for the tongue to reach its target, and the curve of that flight. Larger is easier to dodge.
    float velocitaColpo = 0.15F;
    Curve curvaColpo;
    /// Seconds to pull the tongue back, and its curve. Larger keeps the next lick waiting longer.
    float velocitaRitrarre = 0.25F;
    Curve curvaRitrarre;
    /// The rope from the mouth to the tongue's end.
    Ref<Corda> lingua;
    /// The body, shown while the chameleon is in.
    Ref<Node> mesh;
    /// A catch, and the snap of every lick.
    AudioClip suonoSlurp;
    AudioClip suonoSchiocco;
    /// Tints the chameleon for the side that plays it.
    Ref<PartiDaColorare> scriptColoraParti;
    Ref<ControllerCamaleonti> controller;
    Ref<LibellulaCamaleonte> libellula;
    /// Turned toward each target and back.
    Ref<Node> testa;
    /// Each eye: the middle that it looks from, and the pupil that moves about it.
    Ref<Node> iride;
    Ref<Node> pupilla;
    Ref<Node> irideDestra;
    Ref<Node> pupillaDestra;
    /// The tongue's end, which a lick moves, and its rest in the mouth.
    Ref<Node> posizioneFinaleLingua;
    Ref<Node> posizioneInizialeLingua;
    /// Where the chameleon hides, off the edge.
    Ref<Node> posizioneFuori;
    /// Where the chameleon's player touches.
    Ref<Touchable> triggerTouchable;

    // The state of the chameleon.
    /// Its place in play, taken on its first frame.
    Vec3 posizioneDentro;
    /// It may lick; a lick is out.
    bool canLick = false;
    bool isLinguaFuori = false;
    /// Licks in this turn.
    int tentativi = 0;
    /// Seconds since the computer last licked.
    float timerFrequenzaCPU = 0;

    /// A finger on the chameleon's area: a lick at that point.
    void OnPress(const Tocco& tocco);
    /// Starts a lick at `posizione` when input is open, the chameleon may lick and no lick is out.
    void Colpisci(Vec3 posizione);
    /// Comes in, or goes off the edge.
    void Entra();
    void Esci();

    void onFirstFrame() override;
    void onFrame() override;

private:
    Routine Colpo(Vec3 bersaglio);
    void MuoviOcchio(Node& iris, Node& pupil) const;
    void LeccaCPU();
};

}  // namespace brenvale::chameleons
