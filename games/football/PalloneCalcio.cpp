/*
 * Answers the ball's contacts: a solid hit adds a push along the contact normal and may count as a
 * post, a net's trigger reports a goal to the controller, and a kick area's trigger shoots.
 * Between contacts onFrame spins the picture by the distance covered.
 */
#include "games/football/PalloneCalcio.h"

#include <cmath>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/game-parts/VFXManager.h"
#include "app/match/TagGiocatore.h"
#include "games/football/layout.h"

namespace brenvale::football {
namespace {

/// A board struck with the ball this far across, in world units from the middle, is a post.
constexpr float kNearPost = 2;
constexpr float kFarPost = 5;
constexpr float kPostBurstSize = 0.5F;
constexpr int kPostBurstOrder = 100;
/// Every kick makes for the middle of the goal that its side attacks.
constexpr Vec2 kRedsTarget{0, 18};
constexpr float kKickVolume = 0.2F;
constexpr float kKickPitchSpread = 0.1F;

}  // namespace

void PalloneCalcio::onFrame() {
    mesh->rotateLocal({0, 0, myRigid->speed() * Time::delta() * velocitaRotazione});
}

void PalloneCalcio::onCollisionBegin2D(const Contact2D& contact) {
    myRigid->addForce(contact.normal * potenzaRimbalzo);
    if (!contact.collider->node().hasTag(kWallTag)) return;
    const float across = std::abs(myRigid->position().x);
    // Only x is tested, so a hit at 4.1 on either side counts, while a side board, met near 9,
    // does not.
    if (across >= kNearPost && across <= kFarPost) Palo(contact.point);
}

void PalloneCalcio::Palo(Vec2 punto) const {
    const Vec3 contatto(punto);
    VFXManager::Instance()->Esplosione(TipoImpatto::Direzione, contatto, Vec3::forward(),
                                       node().position() - contatto, Color::black(), kPostBurstSize,
                                       kPostBurstOrder);
    Play(suonoPalo);
}

void PalloneCalcio::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (altro.hasTag(kGoalTag)) {
        // Red defends the net at negative y, so a ball in the upper one is red's goal.
        controller->Goal(node().position().y > 0 ? Giocatore::ROSSO : Giocatore::BLU);
    } else if (altro.hasTag(kFootTag)) {
        // Shoulders carry kFootTag too, but the ball's collider ignores their layer.
        Calcio(altro);
    }
}

void PalloneCalcio::Calcio(const Node& piede) const {
    Play(suonoImpatto, 1, kKickPitchSpread, kKickVolume);
    const Vec2 bersaglio = piede.get<TagRosso>() ? kRedsTarget : -kRedsTarget;
    // The shot's line runs from the foot's middle, not the ball's: a red foot at (3, 14) shoots
    // along (-3, 4) / 5 = (-0.6, 0.8).
    myRigid->addForce((bersaglio - piede.position().xy()).normalized() * potenzaCalcio);
}

}  // namespace brenvale::football
