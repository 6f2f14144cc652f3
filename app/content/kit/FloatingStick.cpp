/*
 * Moves the joystick's base under the thumb at each press and, while nothing is pressed, eases it
 * back to where it stood at creation.
 */
#include "app/content/kit/FloatingStick.h"

#include "engine/ui/Canvas.h"

namespace brenvale {
namespace {

constexpr float kHomingRate = 8;  // Per second.

}  // namespace

void FloatingStick::onCreate() {
    joystick_ = node().get<JoystickMobile>();
    base_ = joystick_->graficaJoystick->get<UiRect>();
    home_ = base_->anchoredPosition();
    joystick_->eventoOnPress.listen(this, &FloatingStick::meetThumb);
}

void FloatingStick::onFrame() {
    if (joystick_->isPremuto) return;
    // At 60 frames a second it covers about 13% of the remaining way each frame.
    base_->setAnchoredPosition(lerp(base_->anchoredPosition(), home_, kHomingRate * Time::realDelta()));
}

void FloatingStick::meetThumb() {
    base_->node().setPosition(joystick_->canvas->node().toWorld(joystick_->posizionePointerIniziale));
    joystick_->manopola->setAnchoredPosition({});
}

}  // namespace brenvale
