/*
 * Plays blue by pressing, moving and releasing a virtual finger, so its sword goes through the
 * same Spada handlers as a person's. Each frame onFrame takes a sword, counts the holding time or
 * lets a broken one go. A throw drags this node and ends in LasciaSpada, whose release makes the
 * controller bring the next sword; NuovaSpada then puts that one within the finger's reach.
 */
#include "games/swords/CPU_Spada.h"

#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/Spada.h"

namespace brenvale::swords {
namespace {

/// Where the finger presses the waiting sword.
constexpr Vec3 kPuntoPresa{0, 10, 0};
/// Seconds between two grab attempts that miss.
constexpr float kRiprova = 0.5F;
/// The throw: world units of drag toward the aiming point, and seconds that it takes.
constexpr float kTrascinamento = 4;
constexpr float kTempoTrascinamento = 0.2F;

}  // namespace

void CPU_Spada::Inizializza() {
    sogliaPrimaDiLanciare = controllerSpade->PrendiSogliaPrimaDiLanciare();
}

void CPU_Spada::NuovaSpada(Spada& spada) {
    const Ref<Touchable> area = spada.triggerSpada->get<Touchable>();
    area->permettiSoloTocchiVirtuali = true;
    toccoVirtuale->specificaTouchable = true;
    toccoVirtuale->listaTouchable.lista = {areaCampo, area};
}

void CPU_Spada::onFrame() {
    const Ref<Spada>& spada = controllerSpade->spadaBlu;
    if (!controllerSpade->canTap || !spada) return;
    if (!spadaInMano) {
        PrendiSpada();
    } else if (spada->isRotta) {
        LasciaSpada();
    } else {
        timerSpadaPresa += Time::delta();
        // Stays true during the drag; the flag in LanciaSpada turns the repeat calls away.
        if (timerSpadaPresa >= sogliaPrimaDiLanciare) LanciaSpada();
    }
}

void CPU_Spada::PrendiSpada() {
    sogliaPrimaDiLanciare = controllerSpade->PrendiSogliaPrimaDiLanciare();
    timerSpadaPresa = 0;
    // A blue sword resting at y 13 has its grip area from about 14 down to 7.6, so y 10 lands on
    // it.
    toccoVirtuale->SetPosizione(kPuntoPresa);
    toccoVirtuale->Press();
    const Ref<Spada>& spada = controllerSpade->spadaBlu;
    if (spada && spada->presa) {
        spadaInMano = true;
        return;
    }
    toccoVirtuale->Release();
    VelmoTween::DelayedCall(node(), [this] { PrendiSpada(); }, kRiprova);
}

void CPU_Spada::LanciaSpada() {
    if (isLanciandoSpada) return;
    isLanciandoSpada = true;
    const Vec3 punto = (Random::value() < 0.5F ? bersaglioA : bersaglioB)->position();
    const Vec3 partenza = node().position();
    // 4 units in 0.2 seconds average 20 a second, about 0.33 a frame at 60 frames a second;
    // Spada::OnRelease throws from 0.05 up and drops below that.
    VelmoTween::Muovi(node(), partenza + (punto - partenza).normalized() * kTrascinamento,
                      kTempoTrascinamento)
        ->SetOnComplete(Ref<CPU_Spada>(this), &CPU_Spada::LasciaSpada);
}

void CPU_Spada::LasciaSpada() {
    toccoVirtuale->Release();
    isLanciandoSpada = false;
    // Cleared a frame late, so onFrame cannot press again in the frame of the release.
    VelmoFramework::InvokeNextFrame(Ref<CPU_Spada>(this), [this] { spadaInMano = false; });
}

}  // namespace brenvale::swords
