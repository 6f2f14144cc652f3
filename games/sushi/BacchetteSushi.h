#pragma once

#include "VelmoFramework/Scripts/tween/Tween.h"
#include "app/match/Giocatore.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace brenvale {
class Collider2D;
}  // namespace brenvale

namespace brenvale {
class SpriteRenderer;
class Touchable;
}  // namespace brenvale

namespace brenvale::sushi {

class ControllerSushi;
class Sashimi;

/// One side's pair of chopsticks. A press closes them on a spot at the plate's rim: a piece found there flies
/// to the side's mouth, and nothing found costs points.
class BacchetteSushi : public Component {
public:
    // Set by the tree.
    /// The rules, and the side whose chopsticks these are.
    Ref<ControllerSushi> controller;
    Giocatore giocatore = Giocatore::ROSSO;
    /// Seconds for the chopsticks to close. Longer makes a pinch harder to time.
    float velocitaRaccolta = 0.1F;
    /// Seconds for them to open again. Longer leaves more time between two pinches.
    float velocitaRitorno = 0.5F;
    /// Seconds that a caught piece takes to reach the mouth, where it scores. Longer holds the point back.
    float tempoPortareAllaBocca = 0.7F;
    Ref<Node> bacchettaDestra;
    Ref<Node> bacchettaSinistra;
    /// Where each chopstick goes as it closes.
    Ref<Node> posizioneDestraDaRaggiungere;
    Ref<Node> posizioneSinistraDaRaggiungere;
    /// The centre of the pinch circle.
    Ref<Node> posizioneSushi;
    /// World units. Larger forgives a worse timing.
    float raggioCerchioSushi = 1;
    /// The pieces' layers.
    LayerMask layerMaskSushi;
    /// Where a caught piece goes.
    Ref<Node> bocca;
    /// Flashes on an empty pinch, from coloreSfondo to coloreVisualizzazioneDanno along the curve.
    Ref<SpriteRenderer> visualizzazioneDanno;
    Color coloreSfondo;
    Color coloreVisualizzazioneDanno;
    Curve curvaAnimazioneDanno;
    /// Tinted in the side's colour.
    Ref<SpriteRenderer> etichettaColorataSX;
    Ref<SpriteRenderer> etichettaColorataDX;
    /// The side's press area.
    Ref<Touchable> triggerTouchable;

    // The state of the match.
    /// Blue only: the computer works these chopsticks.
    bool CPU = false;
    /// A pinch runs, from closing to open again.
    bool isPizzicando = false;
    TweenRef tweenDanno;

    void onFirstFrame() override;

    /// A press on the side's area.
    void OnPress();
    /// The computer's cue: a piece is about to pass under blue's chopsticks.
    void PizzicoCPU();
    /// Closes the chopsticks, unless they are closing already or taps are shut.
    void Pizzica();
    /// A caught piece has reached the mouth.
    void PezzoPreso(bool isOnigiri);

private:
    Routine Pizzico();
    void Prendi(Sashimi& pezzo);
    void Chiudi(Ref<Node> bacchetta, Vec3 verso, float secondi) const;
    void Danno();
    void Briciole() const;

    Vec3 apertaDestra_;
    Vec3 apertaSinistra_;
    /// What the last circle test found.
    Ref<Collider2D> risultato_;
};

}  // namespace brenvale::sushi
