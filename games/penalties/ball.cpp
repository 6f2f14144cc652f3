#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/penalties/Content.h"
#include "games/penalties/PallaCalcio.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {
namespace {

constexpr float kFlightSeconds = 0.95F;
constexpr float kBounceSeconds = 0.3F;
/// World units that a saved ball springs back.
constexpr float kBounceDistance = 5;
/// World units from the ball to its shadow while it lies on the grass.
constexpr float kShadowOffset = 0.3F;
/// The most that the ball grows at the top of its flight, as a share of its size.
constexpr float kTopGrowth = 0.6F;

/// A kick: fast off the foot, slowing as it reaches the goal.
Curve flight() {
    return {{0, 0, 0, 1.9F}, {1, 1, 0.35F, 0}};
}

/// The ball rises and comes down to its own size a little before the goal's line.
Curve growth() {
    return {{0, 0, 0, 0}, {0.45F, kTopGrowth, 0, 0}, {0.9F, 0, 0, 0}, {1, 0, 0, 0}};
}

}  // namespace

void ball(Node& root, ControllerRigori& match) {
    match.posizionePallaIniziale = marker(root, kSpot);
    match.posizionePallaIniziale->setName("Spot");

    Node& shadow = picture(root, shared::art::roundShadow, Order::kShadow + 5, kSpot)->node();
    shadow.scaled(kBallRadius);

    Node& ball = root.child("Ball").at(kSpot);
    // Weightless and held in place, so that it meets the keeper but goes only where its tweens take it.
    ball.add<Body2D>()
        ->setGravityScale(0)
        .lockPosition(/*x=*/true, /*y=*/true)
        .lockRotation()
        .setCanSleep(false);
    ball.add<CircleCollider2D>(kBallRadius);
    picture(ball, art::ball, Order::kAbove);

    const Ref<PallaCalcio> palla = ball.add<PallaCalcio>();
    palla->controllerLivello = match;
    palla->potenzaRimbalzo = kBounceDistance;
    palla->velocitaRimbalzo = kBounceSeconds;
    palla->offsetOmbra = kShadowOffset;
    palla->curvaAnimazioneRimbalzo = CurvaAnimazione::Logaritmica();
    palla->ombra = shadow;
    palla->trailRenderer = ball.add<TrailRenderer>();
    palla->trailRenderer->setLifetime(0.25F)
        .setWidths(1.4F * kBallRadius, 0.1F)
        .setColors(Palette::kCream.withAlpha(0.55F), Palette::kCream.withAlpha(0.1F))
        .setOrder(Order::kAbove - 1)
        .setEmitting(false);

    match.palla = ball;
    match.scriptPalla = palla;
    match.velocitaTiro = kFlightSeconds;
    match.curvaAnimazionePalla = flight();
    match.curvaIngrandimentoPalla = growth();
    match.suonoPalla = anyOf(sound::kick);
}

}  // namespace brenvale::penalties
