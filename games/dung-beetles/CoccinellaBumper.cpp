/*
 * Knocks the ball away from the ladybird on contact and flaps both wings. A strike first sets the
 * ball's velocity, then starts the flap routine, whose isAnimando flag shuts out further strikes
 * until the wings have closed. The closing pose has to be taken on the first frame, before a flap
 * turns the left wing.
 */
#include "games/dung-beetles/CoccinellaBumper.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/physics2d/Contact2D.h"
#include "games/dung-beetles/PallinaLetame.h"

namespace brenvale::dung_beetles {
namespace {

/// The flap's sound, 0 to 1: softer than the whistle, since the ladybirds flap often.
constexpr float kVolume = 0.5F;
/// Seconds between the end of the opening and the start of the closing.
constexpr float kPausaAperte = 0.01F;

}  // namespace

void CoccinellaBumper::onFirstFrame() {
    rotazioneAlaIniziale = alaSinistra->rotation();
}

void CoccinellaBumper::onCollisionBegin2D(const Contact2D& contact) {
    if (isAnimando) return;
    const Ref<PallinaLetame> letame = contact.collider->node().get<PallinaLetame>();
    if (!letame) return;
    // The kick replaces the ball's velocity and grows with the gap between the centres: an offset
    // of (0.6, 0.8) at potenza 3 gives (1.8, 2.4), a speed of 3.
    const Vec2 via = letame->node().position().xy() - node().position().xy();
    letame->myRigidbody->setVelocity(via * potenza);
    ApriAli();
}

void CoccinellaBumper::ApriAli() {
    if (!isAnimando) startRoutine(Flap());
}

Routine CoccinellaBumper::Flap() {
    isAnimando = true;
    Play(suonoCoccinella, 1, 0, kVolume);
    VelmoTween::Ruota(alaSinistra, rotazioneAlaSinistra->rotation(), velocitaAperturaAli)
        ->SetCurvaAnimazione(curvaAperturaAli);
    VelmoTween::Ruota(alaDestra, rotazioneAlaDestra->rotation(), velocitaAperturaAli)
        ->SetCurvaAnimazione(curvaAperturaAli);
    // The tweens run on their own, so the routine waits out the opening before it closes the same
    // wings. With the default times kicks are blocked for about 0.12 + 0.01 + 0.3 = 0.43 s.
    co_await seconds(velocitaAperturaAli + kPausaAperte);
    VelmoTween::Ruota(alaSinistra, rotazioneAlaIniziale, velocitaChiusuraAli)
        ->SetCurvaAnimazione(curvaChiusuraAli);
    VelmoTween::Ruota(alaDestra, rotazioneAlaIniziale, velocitaChiusuraAli)
        ->SetCurvaAnimazione(curvaChiusuraAli);
    co_await seconds(velocitaChiusuraAli);
    isAnimando = false;
}

}  // namespace brenvale::dung_beetles
