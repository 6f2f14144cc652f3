/*
 * Builds the dragon's body once, then runs each crossing as a tween along x while onFrame lays the
 * wave over it. Inizializza has to come before Spawna and Ridi, since it stores the wheel they use
 * and fills the segment lists that Colora and onFrame walk. The wheel's isDragoAttivo is raised in
 * SpawnaDrago and lowered in ViaggioCompletato, which brackets one crossing.
 */
#include "games/fireworks/DragoCinese.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/scene/Time.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/GirandolaRazzi.h"

namespace brenvale::fireworks {
namespace {

/// Degrees and seconds of the jaw's drop in a laugh, and the real seconds held open and closing.
constexpr float kAngoloMandibola = -30;
constexpr float kSecondiMandibola = 0.2F;
// Slightly longer than the 0.2 seconds of the drop, so the closing turn doesn't start while the
// jaw is still opening.
constexpr float kAttesaApertura = 0.21F;
constexpr float kAttesaChiusura = 0.2F;

// Turns the cosine's -1 to 1 into a 0 to 1 weight for slerp. Height follows the sine, so the tilt
// follows the slope: w = 0, rising fastest, gives 1, a crest gives 0.5, and the fastest fall gives
// 0.
float frazioneOnda(float w) {
    return (std::cos(w) + 1) / 2;
}

}  // namespace

void DragoCinese::Inizializza(GirandolaRazzi& wheel) {
    girandola = wheel;
    giocatore = wheel.giocatore;
    CreaCorpo();
}

void DragoCinese::CreaCorpo() {
    const Ref<SpriteRenderer> modello =
        modelloSegmentoCorpo->getBelow<SpriteRenderer>(Search::IncludeInactive);
    const int s = modello ? modello->order() : 0;
    const float verso = IsRosso(giocatore) ? -1.0F : 1.0F;
    for (int k = 0; k < numeroSegmenti; ++k) {
        Node& segmento = modelloSegmentoCorpo->copy(node());
        // Red's body trails along -x and blue's along +x. These are world positions, so the
        // dragon's node must still be at the origin here; at a spacing of 0.55, red's segment 2
        // lands at x = -1.1.
        segmento.setPosition({verso * static_cast<float>(k) * distanzaSegmenti, 0, 0});
        segmento.setRotation(Quat::identity());
        segmento.setActive(true);
        const Ref<SpriteRenderer> sprite = segmento.getBelow<SpriteRenderer>(Search::IncludeInactive);
        // Each segment is drawn behind the one before it: a template order of 10 gives 9, 8, 7 and
        // so on.
        if (sprite) sprite->setOrder(s - 1 - k);
        segmentiCorpo.emplace_back(segmento);
        // Pushed even when null, so that both lists share one index; Colora skips the nulls.
        segmentiCorpoSprite.push_back(sprite);
    }
    modelloSegmentoCorpo->setActive(false);
}

void DragoCinese::Spawna(Giocatore side) {
    Node& self = node();
    self.setPosition(girandola->posizioneDragoSpawn->position());
    self.setRotation(girandola->node().rotation());
    Colora(girandola->controllerFireworks->controller->PrendiColoreGiocatore(side));
    self.setActive(true);
    // velocitaDrago is passed as a duration, so a larger value makes a slower crossing.
    VelmoTween::MuoviX(self, girandola->posizioneDragoDisattivato->position().x, velocitaDrago)
        ->SetOnComplete([this] { ViaggioCompletato(); });
}

void DragoCinese::Colora(Color colore) {
    for (const Ref<SpriteRenderer>& sprite : segmentiCorpoSprite) {
        if (sprite) sprite->setColor(colore);
    }
    for (const Ref<SpriteRenderer>& sprite :
         {orecchioDavanti, orecchioDietro, spriteTesta, spriteMandibola}) {
        if (sprite) sprite->setColor(colore);
    }
}

void DragoCinese::ViaggioCompletato() {
    node().setActive(false);
    girandola->isDragoAttivo = false;
}

void DragoCinese::onFrame() {
    const float w = static_cast<float>(Time::now()) * velocitaVerticale;
    const Quat basso = rotazioneTestaInBasso->rotation();
    const Quat alto = rotazioneTestaInAlto->rotation();
    testa->setLocalPosition({0, std::sin(w) * movimentoVerticale, 0});
    testa->setRotation(slerp(basso, alto, frazioneOnda(w)));
    for (std::size_t k = 0; k < segmentiCorpo.size(); ++k) {
        // The head has no lag and segment k has k + 1 steps of it: at 0.55 radians a step, segment
        // 2 runs 1.65 radians behind the head.
        const float wk = w - static_cast<float>(k + 1) * differenzaTempoSegmento;
        Node& segmento = *segmentiCorpo[k];
        const Vec3 locale = segmento.localPosition();
        // Only y is rewritten, which keeps the spacing along x that CreaCorpo laid out.
        segmento.setLocalPosition({locale.x, std::sin(wk) * movimentoVerticale, locale.z});
        segmento.setRotation(slerp(basso, alto, frazioneOnda(wk)));
    }
}

void DragoCinese::Ridi() {
    // A hit during a laugh starts neither a second sound nor a second jaw routine to fight over
    // the jaw.
    if (isRidendo) return;
    isRidendo = true;
    if (!risata.empty()) Play(risata);
    // The wheel keeps the beat, since the dragon may hide mid-laugh and would leave it laughing for good.
    girandola->startRoutine(Risata());
}

Routine DragoCinese::Risata() {
    VelmoTween::RuotaZ(mandibola, kAngoloMandibola, kSecondiMandibola);
    co_await realSeconds(kAttesaApertura);
    VelmoTween::RuotaZ(mandibola, 0, kSecondiMandibola);
    co_await realSeconds(kAttesaChiusura);
    isRidendo = false;
}

}  // namespace brenvale::fireworks
