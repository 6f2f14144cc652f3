#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/beach-volley/BallLook.h"
#include "games/beach-volley/Content.h"
#include "games/beach-volley/PallaVolley.h"
#include "games/beach-volley/layout.h"
#include "games/beach-volley/parts.h"

namespace brenvale::beach_volley {
namespace {

/// The height, as a negative z, at which the shadow comes nearest the middle: far above any flight, so
/// that the shadow only leans a little towards the net as the ball rises.
constexpr float kShadowDepth = -14;
/// About three turns over a flight from one court's middle to the other's at 60 frames a second.
constexpr float kSpin = 3000;
constexpr Vec3 kShadowFall{0.12F, -0.25F};
/// The ball is drawn larger than it touches, so that it reads at a glance.
constexpr float kBallLook = 1.3F;
constexpr Color kTrail = Color::hex(0xFFF6E5);

}  // namespace

void ball(Node& root, ControllerCrabbyVolley& match) {
    Node& node = root.child("Ball").onLayer(kBallLayer);
    node.add<Body2D>()->setKinematic();
    node.add<CircleCollider2D>(kBallRadius)->setTrigger().ignoreLayers(~LayerMask(kClawLayer));
    const Ref<PallaVolley> ball = node.add<PallaVolley>();
    ball->controller = match;
    ball->altezzaMassimaPalla = kShadowDepth;
    ball->velocitaRotazione = kSpin;
    ball->offsetOmbraDaApplicare = kShadowFall;
    ball->scia = node.add<TrailRenderer>();
    ball->scia->setLifetime(0.25F)
        .setWidths(0.5F, 0.05F)
        .setColors(kTrail.withAlpha(0.55F), kTrail.withAlpha(0))
        .setOrder(Order::kAbove + 8);

    const Ref<SpriteRenderer> shadow = picture(root, art::ballShadow, Order::kShadow);
    ball->ombraPalla = shadow->node();
    const Ref<BallLook> look = node.add<BallLook>();
    look->ball = node;
    look->picture = picture(node, art::ball, Order::kAbove + 10)->node();
    look->shadow = shadow;
    look->restScale = kBallLook;

    match.palla = node;
    match.scriptPalla = ball;
}

}  // namespace brenvale::beach_volley
