/*
 * Keeps the shadow by the ball in each late frame, starting from the scale and offset noted in the
 * first frame.
 */
#include "games/ping-pong/OmbraPallina.h"

#include "VelmoFramework/Scripts/foundations/Numeri.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kHighestSlide = 10;
constexpr float kHeightOfHalfSize = 5;

}  // namespace

void OmbraPallina::onFirstFrame() {
    scalaIniziale = node().localScale();
    offset = node().position() - target->position();
}

void OmbraPallina::onLateFrame() {
    const Vec3 ball = target->position();
    altezzaPallinaDalSuolo = ball.y - coordinataYSuolo;
    // With a modificatoreAltezza of 0.55, a ball 4 units up slides the shadow by 2.2; above 10
    // units it slides no further.
    const float slide = clamp(altezzaPallinaDalSuolo, 0, kHighestSlide) * modificatoreAltezza;
    const float size =
        VelmoFramework::Remap(altezzaPallinaDalSuolo, 0, kHeightOfHalfSize, 1, 0.5F) * riduzioneScala;
    node().setPosition(ball + offset + Vec3::right() * slide);
    // A ball below zero is drawn under the table, so it casts no shadow.
    node().setLocalScale(ball.y < 0 ? Vec3::zero() : scalaIniziale * size);
}

}  // namespace brenvale::ping_pong
