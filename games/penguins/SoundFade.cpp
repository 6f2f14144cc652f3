/*
 * Cancels and forgets the opposite fade first, then starts a new one unless its own is running or
 * the volume is already reached, so repeated calls are harmless.
 */
#include "games/penguins/SoundFade.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/audio/AudioPlayer.h"

namespace brenvale::penguins {

void SoundFade::fade(Ref<AudioPlayer> player, float volume, float seconds, TweenRef& own,
                     TweenRef& opposite) {
    VelmoTween::Cancella(std::exchange(opposite, nullptr));
    if (VelmoTween::IsTweening(own) || player->volume() == volume) return;
    own = VelmoTween::Audio(player, volume, seconds);
}

}  // namespace brenvale::penguins
