/*
 * Carries one side's pinch from the press to the point. Presses, the computer's cue and the
 * controller's blind pinches all go through Pizzica, which starts the Pizzico routine unless one
 * is running. The routine shuts the chopsticks, tests a circle at the rim, hands a found piece to
 * Prendi or an empty spot to Danno, and opens them again. A catch scores later, when the piece's
 * flight ends and PezzoPreso tells the controller.
 */
#include "games/sushi/BacchetteSushi.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/Sashimi.h"

namespace brenvale::sushi {
namespace {

/// The test waits this much past the closing, so that the chopsticks stand shut when it runs.
constexpr float kAfterClosing = 0.001F;
constexpr float kFlashSeconds = 0.3F;

/// The computer takes its cue only while the plate spins this close to full speed, in spin units.
constexpr float kFullSpeedMargin = 1.1F;

constexpr float kCatchVolume = 0.4F;
constexpr float kRiceBallPitch = 1.2F;
constexpr float kCatchPitchSpread = 0.02F;
/// The channel that a catch takes when none is idle.
constexpr int kCatchChannel = 4;

constexpr float kCrumbSize = 0.5F;
constexpr int kCrumbOrder = 200;

}  // namespace

void BacchetteSushi::onFirstFrame() {
    if (IsBlu(giocatore)) {
        CPU = controller->GiocaCPU(giocatore);
        // With the computer playing, a person's touch on blue's area must not pinch as well.
        if (CPU) triggerTouchable->setEnabled(false);
    }
    const Color colore = Controller::Instance()->PrendiColoreGiocatore(giocatore);
    for (const Ref<SpriteRenderer>& etichetta : {etichettaColorataSX, etichettaColorataDX}) {
        if (etichetta) etichetta->setColor(colore);
    }
    // Taken once, before any pinch has moved the chopsticks. Read in the middle of a pinch, these
    // would make the shut pose the open one.
    apertaDestra_ = bacchettaDestra->position();
    apertaSinistra_ = bacchettaSinistra->position();
}

void BacchetteSushi::OnPress() {
    if (controller->canTap) Pizzica();
}

void BacchetteSushi::PizzicoCPU() {
    if (!IsBlu(giocatore) || !CPU || !controller->canTap) return;
    // The absolute values make the test work for either direction of spin. At the default -6 the
    // plate must turn faster than 4.9; new sets spin between 5 and 7, so even the slowest passes,
    // while a plate that is still speeding up or slowing down does not.
    if (std::abs(controller->RotazioneAttuale()) <=
        std::abs(controller->velocitaRotazione) - kFullSpeedMargin)
        return;
    // The roll uses the strength left by the previous cue; the new one is worked out afterwards,
    // whether or not this cue led to a pinch.
    if (Random::value() < controller->difficoltaCPU) Pizzica();
    controller->CalcolaDifficolta();
    controller->difficoltaCPU = controller->difficoltaCalcolata;
}

void BacchetteSushi::Pizzica() {
    // The check of canTap is needed here too, because the controller's blind pinches call this
    // directly.
    if (isPizzicando || !controller->canTap) return;
    startRoutine(Pizzico());
}

Routine BacchetteSushi::Pizzico() {
    isPizzicando = true;
    risultato_ = {};
    Chiudi(bacchettaDestra, posizioneDestraDaRaggiungere->position(), velocitaRaccolta);
    Chiudi(bacchettaSinistra, posizioneSinistraDaRaggiungere->position(), velocitaRaccolta);
    co_await seconds(velocitaRaccolta + kAfterClosing);

    risultato_ =
        Physics2D::overlapCircle(posizioneSushi->position().xy(), raggioCerchioSushi, layerMaskSushi);
    // A collider without a Sashimi counts as neither a catch nor a miss. Only an empty circle
    // costs points.
    if (risultato_) {
        if (const Ref<Sashimi> pezzo = risultato_->node().get<Sashimi>()) Prendi(*pezzo);
    } else {
        Danno();
    }

    Chiudi(bacchettaDestra, apertaDestra_, velocitaRitorno);
    Chiudi(bacchettaSinistra, apertaSinistra_, velocitaRitorno);
    co_await seconds(velocitaRitorno);
    // Cleared only once the chopsticks are open again, so with the default times a side can pinch
    // about every 0.6 seconds.
    isPizzicando = false;
}

void BacchetteSushi::Prendi(Sashimi& pezzo) {
    Node& node = pezzo.node();
    // Leaving the plate's node stops the piece from turning with the plate during its flight. The
    // change of parent is also how the cat and the piece's look can tell that it has been caught.
    node.setParent(controller->node());
    // Copied out so that the callback, which runs when the flight ends, needs no reference to the
    // piece.
    const bool isOnigiri = pezzo.isOnigiri;
    VelmoTween::Muovi(node, bocca->position(), tempoPortareAllaBocca)->SetOnComplete(this, [this, isOnigiri] {
        PezzoPreso(isOnigiri);
    });
    if (isOnigiri) {
        Play(controller->suoniPresoOnigiri, kRiceBallPitch, 0, kCatchVolume, kCatchChannel);
        Briciole();
        Briciole();
    } else {
        Play(controller->suoniPreso, 1, kCatchPitchSpread, kCatchVolume, kCatchChannel);
    }
}

void BacchetteSushi::Danno() {
    Log::info("Mancato");
    // An earlier flash must go before the picture is shown again: its completion hides the picture
    // and would cut the new flash short.
    VelmoTween::Cancella(tweenDanno);
    visualizzazioneDanno->node().setActive(true);
    const Ref<SpriteRenderer> flash = visualizzazioneDanno;
    tweenDanno = VelmoTween::Colore(flash, coloreVisualizzazioneDanno, kFlashSeconds);
    tweenDanno->SetFrom(coloreSfondo).SetCurvaAnimazione(curvaAnimazioneDanno).SetOnComplete(flash, [flash] {
        flash->node().setActive(false);
    });
    controller->Mancato(giocatore);
    Briciole();
}

void BacchetteSushi::PezzoPreso(bool isOnigiri) {
    controller->TogliPezzo(giocatore, isOnigiri);
}

void BacchetteSushi::Chiudi(Ref<Node> bacchetta, Vec3 verso, float secondi) const {
    // Used both to shut and to open. Cancelling similar tweens keeps two moves from pulling the
    // same chopstick in different directions.
    VelmoTween::Muovi(bacchetta, verso, secondi)->SetCancellaTweenSimili();
}

void BacchetteSushi::Briciole() const {
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, posizioneSushi->position(),
                                       Vec3::forward(), Vec3::up(), Color::black(), kCrumbSize, kCrumbOrder);
}

}  // namespace brenvale::sushi
