#include "engine/math/Random.h"
#include "games/snake/ControllerSnake.h"
#include "games/snake/Snake.h"

namespace brenvale::snake {
namespace {

/// The share of the way to its wanted direction by which the computer moves its stick in a physics step.
constexpr float kLerpStick = 0.1F;

}  // namespace

// Easy flees red's head, Medium heads against red's heading, and Hard mirrors that heading exactly: each
// level but Hard with a random nudge of up to the length of the direction itself.
void Snake::GuidaCPU(float dt) {
    const ControllerSnake& match = *controllerLivello;
    timerCambioDirezione += dt;
    if (timerCambioDirezione > sogliaSecondiCambioDirezione) {
        timerCambioDirezione = 0;
        Vec3 r = Random::onUnitSphere();
        r.z = 0;
        const Node& rosso = match.serpenteRosso->node();
        Vec2 soglia;
        switch (match.impostazioneDifficolta) {
            case Difficolta::Easy:
                wantedDirezione = ((node().position() - rosso.position()).normalized() + r).xy().normalized();
                soglia = match.sogliaAzioneEasy;
                break;
            case Difficolta::Medium:
                wantedDirezione = (-rosso.up() + r).xy().normalized();
                soglia = match.sogliaAzioneMedium;
                break;
            case Difficolta::Hard:
                wantedDirezione = (-rosso.up()).xy().normalized();
                soglia = match.sogliaAzioneHard;
                break;
        }
        sogliaSecondiCambioDirezione = Random::range(soglia.x, soglia.y);
    }
    direzione = lerp(direzione, wantedDirezione, kLerpStick);
    joystick->SetDirezione(Vec3(direzione));
}

}  // namespace brenvale::snake
