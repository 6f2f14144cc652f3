/*
 * A contact starts one swing and one rustle together, and contacts that arrive while the swing is
 * still playing are dropped, so repeated brushing does not pile up sounds.
 */
#include "games/cops-and-robbers/FogliaPiantaInVaso.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "engine/physics2d/Contact2D.h"

namespace brenvale::cops_and_robbers {
namespace {

constexpr float kRustlePitchSpread = 0.1F;

}  // namespace

void FogliaPiantaInVaso::onTriggerBegin2D(const Contact2D& contact) {
    if (pendolo->isPlaying) return;
    pendolo->PlayOneShot();
    Play(suoniFruscio, 1, kRustlePitchSpread, 1);
    Log::info("Foglia toccata da " + contact.collider->node().name());
}

}  // namespace brenvale::cops_and_robbers
