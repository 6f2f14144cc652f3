#include "games/shuriken/ShurikenCPU.h"

#include <algorithm>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/Shuriken.h"

namespace brenvale::shuriken {
namespace {

/// World units above which blue lets the star fly on.
constexpr float kAltezzaMassima = 9;
/// The chance of a catch that is thrown at the weakest, whatever the level.
constexpr float kProbabilitaErrore = 0.06F;
constexpr float kDifficoltaErrore = 0.1F;
/// The throwing point's y, at strength 0, and how much nearer the middle it is at strength 1.
constexpr float kAltezzaLancio = 6;
constexpr float kAvvicinamentoLancio = 3.8F;
/// World units either way of the throwing point's x, and of the aim at strength 0.
constexpr float kLarghezzaLancio = 2;
constexpr float kErroreMira = 9;
/// Seconds before the computer may catch again after a throw.
constexpr float kPausaDopoLancio = 0.3F;

/// Seconds, scaled by how far the strength falls short of 1.2.
float Tempo(float da, float a, float difficolta) {
    return Random::range(da, a) * (1.2F - difficolta);
}

}  // namespace

void ShurikenCPU::onFirstFrame() {
    shuriken = controller->shuriken;
    shurikenTransform = shuriken->node();
}

void ShurikenCPU::onFrame() {
    if (!controller->canTap || controller->vinto) return;
    timerLoop += Time::delta();
    if (timerLoop < std::lerp(tempoLoopCpuFacile, tempoLoopCpuDifficile, std::clamp(difficolta, 0.0F, 1.0F)))
        return;
    timerLoop = 0;
    const float y = shurikenTransform->position().y;
    if (y > 0 && y < kAltezzaMassima && !shuriken->isRaccolto && shuriken->myRigid->velocity().y >= 0 &&
        !isLaunching)
        BloccaShuriken();
}

void ShurikenCPU::BloccaShuriken() {
    isLaunching = true;
    controller->CalcolaDifficolta(TipoCalcoloDifficolta::Casuale);
    difficolta = controller->difficoltaCalcolata;
    if (Random::value() < kProbabilitaErrore) difficolta = kDifficoltaErrore;
    shuriken->PrendiCPU();
    VelmoTween::Cancella(node());
    VelmoTween::Cancella(shurikenTransform, Tween::TipoTween::Muovi);
    VelmoTween::DelayedCall(node(), [this] { PortaShurikenAlCentro(); }, Tempo(0.1F, 0.2F, difficolta));
}

void ShurikenCPU::PortaShurikenAlCentro() {
    const Vec3 punto{Random::range(-kLarghezzaLancio, kLarghezzaLancio),
                     kAltezzaLancio - kAvvicinamentoLancio * difficolta, 0};
    const float tempo = Tempo(0.35F, 0.85F, difficolta);
    VelmoTween::Muovi(shurikenTransform, punto, tempo)
        ->SetDelay(Tempo(0.1F, 0.5F, difficolta))
        .SetOnComplete(Ref<ShurikenCPU>(this), &ShurikenCPU::LanciaShuriken);
}

void ShurikenCPU::LanciaShuriken() {
    Ref<CannaBamboo> bersaglio;
    for (const Ref<CannaBamboo>& canna : controller->listaCanneRosse)
        if (!canna->tagliata) bersaglio = canna;
    Vec2 direzione{0, -1};
    if (bersaglio) {
        const Vec3 differenza = bersaglio->node().position() - shurikenTransform->position();
        direzione = {differenza.x + Random::range(-kErroreMira, kErroreMira) * (1 - difficolta),
                     differenza.y};
    }
    shuriken->LanciaCPU(direzione);
    VelmoTween::DelayedCall(node(), [this] { isLaunching = false; }, kPausaDopoLancio);
}

}  // namespace brenvale::shuriken
