/*
 * Carries a shell from the moment it is enabled until it is put away. Enabling it starts its
 * growth from nothing, and each frame moves it along its up axis. Touching something or leaving
 * the box both end in Disattiva, which leaves it inactive at zero scale.
 */
#include "games/tanks/ProiettileTank.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/game-parts/VFXManager.h"
#include "engine/physics2d/Contact2D.h"
#include "games/tanks/layout.h"

namespace brenvale::tanks {
namespace {

constexpr float kGrowSeconds = 0.2F;
constexpr float kBreakVolume = 0.5F;
constexpr float kBurstSize = 0.2F;
constexpr int kBurstOrder = 100;

}  // namespace

void ProiettileTank::Esplodi(float dimensione) const {
    VFXManager::Instance()->Esplosione(TipoImpatto::RadialePiccolo, node().position(), Vec3::forward(),
                                       Vec3::up(), Color::black(), dimensione, kBurstOrder);
    Disattiva();
}

void ProiettileTank::Disattiva() const {
    VelmoTween::Cancella(node());  // It may still be growing.
    node().setActive(false);
    node().setLocalScale({});
}

void ProiettileTank::onEnable() {
    node().setLocalScale({});
    VelmoTween::Scala(node(), 1, kGrowSeconds);
}

void ProiettileTank::onFrame() {
    node().moveBy(node().up() * velocita * Time::delta());
    // Leaving the field is silent: no burst and no impact event.
    if (limitiMondo.IsPositionOutside(node().position())) Disattiva();
}

void ProiettileTank::onTriggerBegin2D(const Contact2D& contact) {
    if (contact.collider->node().hasTag(kShellTag)) Play(suonoProiettileRotto, 1, 0, kBreakVolume);
    // Announced before the burst, while the shell is still active.
    eventoImpatto.invoke(node().position());
    Esplodi(kBurstSize);
}

}  // namespace brenvale::tanks
