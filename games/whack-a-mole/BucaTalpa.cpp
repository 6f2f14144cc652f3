#include "games/whack-a-mole/BucaTalpa.h"

#include <algorithm>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"

namespace brenvale::whack_a_mole {
namespace {

constexpr Vec3 kDown{0, 1, 1};
constexpr Vec3 kUp{1, 1, 1};
/// Seconds that a mole stays up on top of 1 less the pace, the shortest and the longest.
constexpr float kLifeShortest = 0.35F;
constexpr float kLifeLongest = 0.9F;
/// Seconds that a hit mole stays stunned before it goes down.
constexpr float kStunned = 1;
/// Real seconds after the start before the hole opens.
constexpr float kUntilOpen = 1;
/// The hit sound's pitch for a red mole and for a blue one, so that an ear can tell who scored.
constexpr float kRedHitPitch = 1;
constexpr float kBlueHitPitch = 1.1F;

}  // namespace

void BucaTalpa::onFirstFrame() {
    startRoutine(Apri());
}

Routine BucaTalpa::Apri() {
    co_await realSeconds(kUntilOpen);
    Ritorna();
    coloreTrasparente = Color{0, 0, 0, 0};
}

void BucaTalpa::onFrame() {
    if (posizioneTalpa != PosizioneTalpa::Uscita) return;
    if (timerVita < vita) {
        timerVita += Time::delta();
    } else {
        Ritorna();
    }
}

void BucaTalpa::EsciTalpa(Giocatore colore) {
    std::erase(controller->listaTalpeNascoste, Ref<BucaTalpa>(this));
    coloreTalpa = colore;
    bandana->setColor(controller->controller->PrendiColoreGiocatore(colore));
    MostraOcchi(false);
    particelle->play();

    posizioneTalpa = PosizioneTalpa::Transizione;
    VelmoTween::DelayedCall(node(), callback(this, &BucaTalpa::Imposta, PosizioneTalpa::Uscita),
                            velocitaEntrata);
    VelmoTween::Scala(mesh, kUp, velocitaUscita)
        ->SetFrom(kDown)
        .SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);

    const float lento = 1 - controller->difficolta;
    vita = Random::range(lento + kLifeShortest, lento + kLifeLongest);
    timerVita = 0;
}

void BucaTalpa::Colpita() {
    particelleColpito->play();
    Play(controller->suonoColpito, IsRosso(coloreTalpa) ? kRedHitPitch : kBlueHitPitch);
    controller->Punto(coloreTalpa);
    posizioneTalpa = PosizioneTalpa::Stordita;
    MostraOcchi(true);
    bandana->setColor(coloreTrasparente);
    VelmoTween::DelayedCall(node(), callback(this, &BucaTalpa::Ritorna), kStunned);
}

void BucaTalpa::Ritorna() {
    std::vector<Ref<BucaTalpa>>& libere = controller->listaTalpeNascoste;
    if (std::ranges::find(libere, Ref<BucaTalpa>(this)) == libere.end()) libere.emplace_back(this);
    particelleRitorno->play();
    posizioneTalpa = PosizioneTalpa::Transizione;
    VelmoTween::DelayedCall(node(), callback(this, &BucaTalpa::Imposta, PosizioneTalpa::Nascosta),
                            velocitaEntrata);
    VelmoTween::Scala(mesh, kDown, velocitaUscita)->SetCancellaTweenSimili();
}

void BucaTalpa::MostraOcchi(bool mostra) const {
    occhioSX->setActive(mostra);
    occhioDX->setActive(mostra);
}

}  // namespace brenvale::whack_a_mole
