/*
 * Late in the frame, reads the ball's scale, height and owner and sets the shadow's size, the grab
 * ring and the throw hint from them. The two cues are never asked for together, since one needs
 * the ball in hand and the other needs it free. Bounce rings come separately, from physics
 * contacts.
 */
#include "games/basketball/BallLook.h"

#include <cmath>

#include "VelmoFramework/Scripts/input/Draggable.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics3d/Contact3D.h"
#include "games/basketball/layout.h"

namespace brenvale::basketball {
namespace {

constexpr float kGrabCueSpin = 60;  // Degrees a second.
constexpr float kCueFadeRate = 6;
constexpr float kThrowCueGap = 3.9F;
constexpr float kSoftestRipple = 5;

float pulse() {
    return std::sin(7 * static_cast<float>(Time::now()));
}

}  // namespace

void BallLook::onLateFrame() {
    const float size = node().localScale().x;
    match->ombraPalla->scaled(size);
    if (size < 1) onShrink.invoke(size - 1);

    const bool isAPersons =
        match->pallaRigid->isDynamic() && !(match->GiocaCPU(Giocatore::BLU) && match->PallaInCampoNord());
    // An owned ball that sinks below carrying height counts as loose too, so its owner is shown
    // that it can be picked up again.
    const bool isLoose = match->possessoPalla == ControllerBasket::PossessoPalla::Nessuno ||
                         node().position().y < kCarryHeight;
    showGrabCue(isAPersons && isLoose && !match->pallaInMano);
    showThrowCue(isAPersons && match->pallaInMano);
}

void BallLook::showGrabCue(bool shown) const {
    grabCue->setActive(shown);
    grabCue->turned(kLyingFlat.withZ(kGrabCueSpin * static_cast<float>(Time::now())))
        .scaled(1 + 0.06F * pulse());
}

void BallLook::showThrowCue(bool shown) {
    throwCueAlpha_ = moveTowards(throwCueAlpha_, shown ? 1.F : 0.F, kCueFadeRate * Time::delta());
    throwCue->setColor(Palette::kCream.withAlpha(throwCueAlpha_)).setEnabled(throwCueAlpha_ > 0);
    // A hint that is fading out stays where it last was, for up to a sixth of a second.
    if (!shown) return;
    const bool isReds = match->possessoPalla == ControllerBasket::PossessoPalla::Rosso;
    const Vec3 target = atEnd(isReds ? Giocatore::BLU : Giocatore::ROSSO, kRimCentre);
    const Vec3 way = (target - node().position()).withY(0).normalized();
    throwCue->node()
        .at(node().position() + way * (kThrowCueGap + 0.25F * pulse()))
        .setRotation(Quat::lookRotation(Vec3::down(), way));
}

void BallLook::onCollisionBegin3D(const Contact3D& contact) {
    // A normal above 0.9 lies within about 26 degrees of upright; the height test keeps out flat
    // contacts higher up.
    const bool isFloor = node().position().y < kCarryHeight && contact.normal.y > 0.9F;
    if (!isFloor || contact.relativeVelocity.y < kSoftestRipple) return;
    bounceRing->node().at(contact.point.withY(0));
    bounceRing->emit(1);
}

}  // namespace brenvale::basketball
