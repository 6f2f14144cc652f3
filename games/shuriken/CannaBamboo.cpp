#include "games/shuriken/CannaBamboo.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "games/shuriken/ControllerShuriken.h"

namespace brenvale::shuriken {
namespace {

/// Seconds, in real time, before a new cane takes its colour, and how long it takes.
constexpr float kAttesaColore = 0.4F;
constexpr float kTempoColore = 2;

}  // namespace

void CannaBamboo::Taglia() {
    tagliata = true;
    sopra->node().setActive(false);
    if (particella) particella->play();
    Play(suonoTaglio);
}

void CannaBamboo::Colora() {
    const Color colore =
        IsRosso(giocatore) ? controller->controller->coloreRosso : controller->controller->coloreBlu;
    VelmoTween::Colore(sopra, colore, kTempoColore);
    VelmoTween::Colore(sotto, colore, kTempoColore);
    if (particella) particella->setStartColor(colore);
}

Routine CannaBamboo::Colorazione() {
    co_await realSeconds(kAttesaColore);
    Colora();
}

}  // namespace brenvale::shuriken
