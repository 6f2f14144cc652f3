/*
 * Turns a tap into a shove: the arms change places, the belly swells, the body gets an impulse and
 * a sound plays. The player's tap and the computer's both end in Avanza. The arms swing by tweens
 * towards markers chosen by posizione, and onFrame keeps aiming them while they run. The first
 * frame records the places that Resetta goes back to, so it must come before any reset.
 */
#include "games/sumo/Sumoka.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::sumo {
namespace {

constexpr float kTapPitchSpread = 0.08F;
constexpr float kTapVolume = 0.75F;
constexpr int kRedTapChannel = 3;
constexpr int kBlueTapChannel = 4;
/// The belly swells to this on a tap and settles at the other.
constexpr float kBellyOut = 0.7F;
constexpr float kBellyIn = 0.6F;
/// A wrestler that meets one slower than this much more than itself shows the clash.
constexpr float kClashSpeedMargin = 0.01F;
constexpr float kClashSize = 0.5F;
constexpr int kClashOrder = 200;

}  // namespace

void Sumoka::onFirstFrame() {
    posizioneIniziale = node().position();
    posizioneInizialeBraccioSX = braccioSX->position();
    posizioneInizialeBraccioDX = braccioDX->position();
}

void Sumoka::Avanza() {
    if (!controllerLivello->canTap) return;
    // The first tap, from Neutro, brings the right arm forward; after that the arms take turns.
    Anima(posizione == Posizione::DestroAvanti ? Posizione::SinistroAvanti : Posizione::DestroAvanti);
    // Blue pushes down and red up, each towards the other. As an impulse it changes the speed at
    // once, whatever the frame's length.
    myRigidbody->addForce(Vec2{0, IsBlu(giocatore) ? -potenzaSpinta : potenzaSpinta}, ForceMode::Impulse);
    Play(suonoSpinta, 1, kTapPitchSpread, kTapVolume, IsBlu(giocatore) ? kBlueTapChannel : kRedTapChannel,
         /*waitForComplete=*/true);
}

void Sumoka::AvanzaCPU() {
    // Avanza tests this too, but without it here the button would punch for a tap that does
    // nothing.
    if (!controllerLivello->canTap) return;
    pulsantePunch->Play();
    Avanza();
}

void Sumoka::Anima(Posizione nuovaPosizione) {
    // Set before the tweens start, since both marker choices below read it.
    posizione = nuovaPosizione;
    // A quick tap can come in mid-swing, and the old tween would then pull the arm against the new
    // one.
    VelmoTween::Cancella(tweenBraccioSX);
    VelmoTween::Cancella(tweenBraccioDX);
    tweenBraccioSX = MuoviBraccio(braccioSX, MetaBraccioSX());
    tweenBraccioDX = MuoviBraccio(braccioDX, MetaBraccioDX());
    // Starting from the swollen size makes the belly jump out again even if the last tap has not
    // settled.
    VelmoTween::Scala(pancia, kBellyIn, velocitaAnimazione)
        ->SetFrom(Vec3::one() * kBellyOut)
        .SetCurvaAnimazione(curvaAnimazione);
}

TweenRef Sumoka::MuoviBraccio(const Ref<Node>& braccio, const Ref<Node>& meta) const {
    return VelmoTween::Muovi(braccio, meta->position(), velocitaAnimazione)
        ->SetCurvaAnimazione(curvaAnimazione);
}

void Sumoka::onFrame() {
    // The markers ride on the body, which the swing must not leave behind.
    if (VelmoTween::IsTweening(tweenBraccioSX)) tweenBraccioSX->SetDaRaggiungere(MetaBraccioSX()->position());
    if (VelmoTween::IsTweening(tweenBraccioDX)) tweenBraccioDX->SetDaRaggiungere(MetaBraccioDX()->position());
}

// In Neutro both arms get their back marker.
Ref<Node> Sumoka::MetaBraccioSX() const {
    return posizione == Posizione::SinistroAvanti ? posizioneBraccioSX_SU : posizioneBraccioSX_GIU;
}

Ref<Node> Sumoka::MetaBraccioDX() const {
    return posizione == Posizione::DestroAvanti ? posizioneBraccioDX_SU : posizioneBraccioDX_GIU;
}

void Sumoka::FermaAnimazione() {
    VelmoTween::Cancella(tweenBraccioSX);
    VelmoTween::Cancella(tweenBraccioDX);
    VelmoTween::Cancella(testa);
    // No handle is kept for the belly's tween, so it is cancelled through its node.
    VelmoTween::Cancella(pancia);
}

void Sumoka::Resetta() {
    node().setPosition(posizioneIniziale);
    braccioSX->setPosition(posizioneInizialeBraccioSX);
    braccioDX->setPosition(posizioneInizialeBraccioDX);
}

void Sumoka::onCollisionBegin2D(const Contact2D& contact) {
    // Something without a body shows nothing. The margin lets near-equal speeds pass from either
    // side: at 2 against 2.005, both wrestlers meet the condition.
    if (!contact.body || contact.body->speed() >= myRigidbody->speed() + kClashSpeedMargin) return;
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, Vec3(contact.point), -Vec3::forward(),
                                       Vec3::up(), Color::black(), kClashSize, kClashOrder);
}

}  // namespace brenvale::sumo
