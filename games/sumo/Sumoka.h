#pragma once

#include <vector>

#include "VelmoFramework/Scripts/motion/Punch.h"
#include "VelmoFramework/Scripts/tween/Tween.h"
#include "engine/content/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "games/sumo/ControllerSumo.h"

namespace brenvale::sumo {

/// A wrestler. Each tap swings its arms and shoves its body towards the other end.
class Sumoka : public Component {
public:
    /// Which arm is forward.
    enum class Posizione { Neutro = 0, DestroAvanti = 1, SinistroAvanti = 2 };

    /// The side it wrestles for, the rules, and its body.
    Giocatore giocatore = Giocatore::ROSSO;
    Ref<ControllerSumo> controllerLivello;
    Ref<Body2D> myRigidbody;
    /// The point that is tested against the end lines.
    Ref<Node> pivot;
    /// The impulse of one tap, in mass times world units a second; more pushes harder.
    float potenzaSpinta = 0;
    /// One is drawn for each tap.
    std::vector<AudioClip> suonoSpinta;

    /// Its arms, head and belly, which the shove moves.
    Ref<Node> braccioSX;
    Ref<Node> braccioDX;
    Ref<Node> testa;
    Ref<Node> pancia;
    /// Where each arm goes when it swings forward (SU) or back (GIU). They move with the body.
    Ref<Node> posizioneBraccioSX_SU;
    Ref<Node> posizioneBraccioSX_GIU;
    Ref<Node> posizioneBraccioDX_SU;
    Ref<Node> posizioneBraccioDX_GIU;
    /// Seconds of one arm swing; more swings more slowly.
    float velocitaAnimazione = 0.1F;
    Curve curvaAnimazione;
    /// The punch of the side's button.
    Ref<Punch> pulsantePunch;

    // Run-time.

    /// Which arm is forward, the tweens of the arms, and where it and its arms started.
    Posizione posizione = Posizione::Neutro;
    TweenRef tweenBraccioSX;
    TweenRef tweenBraccioDX;
    Vec3 posizioneIniziale;
    Vec3 posizioneInizialeBraccioSX;
    Vec3 posizioneInizialeBraccioDX;

    /// A tap of the side's button; nothing while taps are not allowed.
    void Avanza();
    /// The computer's tap, which also punches the button.
    void AvanzaCPU();
    void Anima(Posizione nuovaPosizione);
    void FermaAnimazione();
    /// Back to the marks. The body keeps its velocity.
    void Resetta();

    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    TweenRef MuoviBraccio(const Ref<Node>& braccio, const Ref<Node>& meta) const;
    /// The markers that the arms are swinging towards, by `posizione`; none at first.
    Ref<Node> MetaBraccioSX() const;
    Ref<Node> MetaBraccioDX() const;
};

}  // namespace brenvale::sumo
