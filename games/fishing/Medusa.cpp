/*
 * Moves the jellyfish in single strokes and keeps its tentacles drawn. Spawna resets the state and
 * only then shows the node. MuoviAvanti starts a tween along the up axis, and isAvanzando turns
 * down further strokes until it completes. Meanwhile onFrame hides the node once it is past its
 * end point.
 */
#include "games/fishing/Medusa.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"

namespace brenvale::fishing {
namespace {

constexpr int kTentaclePoints = 10;
constexpr float kPitchSpread = 0.14F;

}  // namespace

void Medusa::Spawna(Vec3 posizione, Vec3 rotta, Vec3 puntoDiMorte) {
    direzione = DirezioneDi(rotta);
    node().setPosition(posizione).setUp(rotta);
    coordinataDiMorte = puntoDiMorte;
    // The last crossing can end in the middle of a stroke, whose tween could drag the jellyfish
    // away from its new start. The flag is cleared below for the same reason: left true, it would
    // block the first stroke.
    VelmoTween::Cancella(tweenMovimento);
    potenzaSpinta = Random::range(potenzaSpintaMinima, potenzaSpintaMassima);
    isAvanzando = false;
    // Drawn before the node is shown, so the tentacles do not appear in their old place.
    DisegnaTentacoli();
    node().setActive(true);
}

void Medusa::onFrame() {
    if (HaSuperato(node().position(), direzione, coordinataDiMorte)) node().setActive(false);
    DisegnaTentacoli();
}

void Medusa::MuoviAvanti() {
    if (isAvanzando) return;
    bolle->play();
    const Vec3 posizione = node().position();
    // With limiteDestro at x = 6, a stroke at x = 3 or -3 plays at 1 - 3 / 12 = 0.75.
    const float volume =
        VelmoFramework::Remap(std::abs(posizione.x), 0, 2 * limiteDestro->position().x, 1, 0);
    Play(suonoMedusa, 1, kPitchSpread, volume);
    isAvanzando = true;
    tweenMovimento = VelmoTween::Muovi(node(), posizione + node().up() * potenzaSpinta, tempoSpinta)
                         ->SetCurvaAnimazione(curvaAnimazioneSpinta)
                         .SetOnComplete([this] { isAvanzando = false; });
}

void Medusa::DisegnaTentacoli() {
    curvaTentacoloSinistra.Disegna(tentacoloSinistraFill, kTentaclePoints);
    curvaTentacoloSinistra.Disegna(tentacoloSinistraOutline, kTentaclePoints);
    curvaTentacoloDestra.Disegna(tentacoloDestraFill, kTentaclePoints);
    curvaTentacoloDestra.Disegna(tentacoloDestraOutline, kTentaclePoints);
}

}  // namespace brenvale::fishing
