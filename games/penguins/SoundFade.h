#pragma once

#include "VelmoFramework/Scripts/tween/Tween.h"

namespace brenvale::penguins {

/// Fades one player in or out. It may be asked every frame: a fade that is under way keeps its pace.
class SoundFade {
public:
    void in(Ref<AudioPlayer> player, float seconds) { fade(player, 1, seconds, in_, out_); }
    void out(Ref<AudioPlayer> player, float seconds) { fade(player, 0, seconds, out_, in_); }

private:
    static void fade(Ref<AudioPlayer> player, float volume, float seconds, TweenRef& own, TweenRef& opposite);

    TweenRef in_;
    TweenRef out_;
};

}  // namespace brenvale::penguins
