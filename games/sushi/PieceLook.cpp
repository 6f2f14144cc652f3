/*
 * Picks a random picture for an ordinary piece when it is enabled, then shrinks the picture once
 * the piece has been caught and its flight is over.
 */
#include "games/sushi/PieceLook.h"

#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sushi/Sashimi.h"

namespace brenvale::sushi {
namespace {

/// Seconds for an eaten piece to shrink into the mouth.
constexpr float kSwallow = 0.12F;

}  // namespace

RandomStream& PieceLook::kindStream() {
    // One stream with a fixed seed serves all pieces, so each run of the program draws the same
    // sequence.
    static RandomStream stream(1);
    return stream;
}

void PieceLook::onEnable() {
    // The parent must already be the plate here, as onFrame takes any other parent to mean caught.
    plate_ = node().parent();
    if (!sashimi->isOnigiri && !kinds.empty()) {
        const int kind = kindStream().range(0, static_cast<int>(kinds.size()));
        sashimi->spriteRenderer->setSprite(kinds.at(static_cast<std::size_t>(kind)));
    }
}

void PieceLook::onFrame() {
    if (eaten_ || node().parent() == plate_ || VelmoTween::IsTweening(node())) return;
    eaten_ = true;
    VelmoTween::Scala(look, 0, kSwallow)->SetCurvaAnimazione(CurvaAnimazione::BackIn());
}

}  // namespace brenvale::sushi
