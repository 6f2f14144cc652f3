/*
 * Sets the blur picture's opacity from the plate's spin in every frame, ignoring the direction of
 * the spin.
 */
#include "games/sushi/BlurRadialeSushi.h"

#include <cmath>

#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::sushi {

void BlurRadialeSushi::onFrame() {
    const float spin = std::abs(scriptRotazione->rotazione.z);
    if (spin < rotazioneMinimaPerEffetto || spin > rotazioneMassimaPerEffetto) return;
    // With a range from 2 to 6, a spin of -5 gives an alpha of 0.75.
    const float alpha =
        VelmoFramework::Remap(spin, rotazioneMinimaPerEffetto, rotazioneMassimaPerEffetto, 0, 1);
    spriteEffettoVelocita->setColor(spriteEffettoVelocita->color().withAlpha(alpha));
}

}  // namespace brenvale::sushi
