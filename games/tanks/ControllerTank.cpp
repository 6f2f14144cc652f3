/*
 * Starts the match with full lives on the score, then turns each reported hit into a camera shake,
 * a lost life and, at zero, the other side's victory.
 */
#include "games/tanks/ControllerTank.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/shell/Controller.h"
#include "games/tanks/Tank.h"

namespace brenvale::tanks {
namespace {

constexpr float kShakeSeconds = 0.2F;
constexpr float kShakeMagnitude = 0.5F;
constexpr float kPauseBeforeVictory = 1.25F;

}  // namespace

void ControllerTank::Avvio() {
    ControllerLivello::Avvio();
    riposoTelecamera_ = telecamera->localPosition();
    for (const Ref<Tank>& tank : {tankRosso, tankBlu}) controller->Punto(tank->giocatore, tank->vitaIniziale);
    tankBlu->CPU = CPU;
    // Must follow the line that sets CPU: Inizializza does nothing without it.
    if (CPU) tankBlu->Inizializza();
}

void ControllerTank::Colpito(Tank& tank) {
    VelmoTween::Shake(telecamera, kShakeSeconds, kShakeMagnitude, riposoTelecamera_);
    // A tank already at zero stops here, so victory is declared once.
    if (tank.vita <= 0 || !canTap) return;
    tank.vita = clamp(tank.vita - 1, 0, tank.vitaIniziale);
    controller->Punto(tank.giocatore, tank.vita);
    if (tank.vita == 0) Vittoria(Inverso(tank.giocatore), kPauseBeforeVictory);
}

}  // namespace brenvale::tanks
