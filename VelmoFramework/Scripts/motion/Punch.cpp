/*
 * Plays a scale punch around a remembered rest scale, on enabling, on the first frame or on
 * request. A new punch cancels the running one.
 */
#include "VelmoFramework/Scripts/motion/Punch.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale {

void Punch::Play() {
    if (!scalaIniziale_) scalaIniziale_ = node().localScale().z;
    if (VelmoTween::IsTweening(tweenPunch_)) VelmoTween::Cancella(tweenPunch_);
    tweenPunch_ = VelmoTween::Punch(node(), scalaDaRaggiungere, *scalaIniziale_, tempo, curvaAnimazione);
}

void Punch::onEnable() {
    if (onEnabled) Play();
}

void Punch::onFirstFrame() {
    const bool aMetaCorsa = VelmoTween::IsTweening(tweenPunch_) && tweenPunch_->isPlaying();
    // In mid-punch the current scale is not the rest scale, so the remembered one is kept.
    if (!aMetaCorsa) scalaIniziale_ = node().localScale().z;
    if (onStart) Play();
}

}  // namespace brenvale
