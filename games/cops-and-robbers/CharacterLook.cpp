/*
 * Chooses a character's face on each frame and shows the mask while it is the thief. Events only
 * set deadlines on the component's own clock, which onFrame advances before it compares them.
 */
#include "games/cops-and-robbers/CharacterLook.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/loops.h"
#include "games/cops-and-robbers/ControllerGuardieLadri.h"

namespace brenvale::cops_and_robbers {
namespace {

constexpr float kGladSeconds = 0.8F;
constexpr float kBagPunch = 1.35F;  // Times the bag's size.

}  // namespace

void CharacterLook::pickedUp(int /*points*/) {
    gladUntil_ = clock_ + kGladSeconds;
    VelmoTween::Punch(bag, bag->localScale().x * kBagPunch, bag->localScale().x);
    sparkle->play();
}

void CharacterLook::onFrame() {
    clock_ += Time::delta();
    face->setSprite(chosenFace());
    mask->setActive(character->IsLadro());
}

Sprite CharacterLook::chosenFace() const {
    // The order is the priority: a thief caught just after taking money looks dizzy, not glad.
    // Both deadlines start at 0, so neither face shows at the start.
    if (clock_ < caughtUntil_) return faces.dizzy;
    if (clock_ < gladUntil_) return faces.glad;
    if (character->IsLadro() && character->isColpitoDalFascio && !character->isInOmbra) return faces.scared;
    if (isBlinking(clock_, blinkEvery)) return faces.blinking;
    return character->IsGuardia() && character->controller->matchInCorso ? faces.keen : faces.calm;
}

}  // namespace brenvale::cops_and_robbers
