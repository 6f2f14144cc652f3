/*
 * Builds the ball with its shadow, markers and look, and sets its tuning. The nodes from
 * ballMarkers shape and aim the flights, while ballLook adds the pictures, trail and particles and
 * lets the look hear of contacts through eventoOnCollisione. The paddles are not set here:
 * racchettaNord and racchettaSud must be in place before the first contact, because Pallina
 * dereferences them.
 */
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/render/TrailRenderer.h"
#include "games/ping-pong/BallLook.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/OmbraPallina.h"
#include "games/ping-pong/layout.h"
#include "games/ping-pong/parts.h"

namespace brenvale::ping_pong {
namespace {

// Places are given for red.
constexpr Vec3 kServingSpot{0, 1.4F, -8};  // Red's, in world units.
/// A path ends falling straight down. Aimed below the top, it meets the table while still going forward.
constexpr Vec3 kCentreOfHalf{0, -1, -6.6F};

/// Added before the ball, so that it takes its offset before the ball leaves for the serving spot.
Ref<OmbraPallina> ballShadow(Node& root) {
    // The small shift given here lasts, since OmbraPallina derives its offset from the ball from
    // it in the first frame.
    Node& node = floorPicture(root, art::ballShadow, Depth::kNet + 1, {0.05F, 0, -0.25F})->node();
    const Ref<OmbraPallina> shadow = node.add<OmbraPallina>();
    shadow->modificatoreAltezza = 0.55F;
    return shadow;
}

void ballLook(Pallina& ball) {
    Node& disc = ball.node().child("Look").turned(kLyingFlat);
    ball.spriteBordo = picture(disc, art::ballRim);
    ball.spriteInterno = picture(disc, art::ball);
    ball.trailRenderer = ball.node().add<TrailRenderer>();
    ball.trailRenderer->setLifetime(0.2F)
        .setWidths(0.85F, 0.1F)
        .setColors(Palette::kCream.withAlpha(0.7F), Palette::kCream.withAlpha(0.05F))
        .setOrder(Depth::kTrail);

    const Ref<BallLook> look = disc.add<BallLook>();
    look->ball = ball;
    look->serveCue = picture(disc, art::serveRed, Depth::kNet + 2);
    // With a speed of 0 the ring only widens and fades, while the sparks below fly outwards and
    // slow down.
    look->bounceRing = particles(
        disc, Depth::kMarks,
        {.sprite = art::ring, .lifetime = 0.45F, .speed = 0, .size = 0.9F, .endScale = 3, .fadeOut = 0.8F});
    look->smashSparks = particles(disc, Depth::kTrail,
                                  {.sprite = art::star,
                                   .lifetime = {0.25F, 0.45F},
                                   .speed = {6, 12},
                                   .size = {0.6F, 1},
                                   .spin = {-300, 300},
                                   .drag = 5,
                                   .endScale = 0.4F});
    ball.eventoOnCollisione.bind(look, &BallLook::showContact);
}

void ballMarkers(Node& root, Pallina& ball) {
    // These four can start anywhere, because Vola places them anew for each flight.
    ball.bezierPuntoIniziale = marker(root, {});
    ball.bezierManigliaPuntoIniziale = marker(root, {});
    ball.bezierManigliaPuntoFinale = marker(root, {});
    ball.bezierPuntoFinale = marker(root, {});
    // The aiming and serving spots stay put; atEnd carries red's places over to blue's end.
    ball.puntoCentraleCampoSud = marker(root, kCentreOfHalf);
    ball.puntoCentraleCampoNord = marker(root, atEnd(Giocatore::BLU, kCentreOfHalf));
    ball.posizioneServizioSud = marker(root, kServingSpot);
    ball.posizioneServizioNord = marker(root, atEnd(Giocatore::BLU, kServingSpot));
}

}  // namespace

Pallina& ball(Node& root, ControllerPingPong& match) {
    const Ref<OmbraPallina> shadow = ballShadow(root);
    Pallina& ball = *root.child("Ball").add<Pallina>();
    // Has to be set before the shadow's first frame, which reads the target's position.
    shadow->target = ball.node();
    ball.controller = match;
    // The search for contacts looks at this layer alone, so whatever the ball should strike must
    // be on it.
    ball.layerMaskCollisori = kStruckLayer;
    ball.tempoAnimazioneIniziale = 0.72F;
    ball.modificatoreDirezione = 7.5F;
    // Long enough to carry to a waiting paddle: a bounce at z 6.6 with a forward part of 0.8 ends
    // at about z 17, and a paddle can stand as far back as 20.
    ball.coefficienteRimbalzo = 13;
    // Counted from the height of the bounce: a ball that bounces at 0.4 ends at -1.6, below zero,
    // where it is drawn under the table and its shadow is gone.
    ball.coordinataPavimento = -2;
    // Quick off the paddle, and slowing like a light ball in the air.
    ball.curvaAnimazione = {{0, 0, 1.2F, 1.2F}, {1, 1, 0.9F, 0.9F}};
    ball.suoniPallina = anyOf(sound::tock);
    ballMarkers(root, ball);
    ballLook(ball);
    return ball;
}

}  // namespace brenvale::ping_pong
