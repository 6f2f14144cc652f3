#include "app/content/Palette.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/game-parts/LimitaVelocita.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/football/Content.h"
#include "games/football/PalloneCalcio.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {
namespace {

/// Per second; more stops a loose ball sooner.
constexpr float kRolling = 0.45F;
/// The radius that the picture is drawn for.
constexpr float kPictureRadius = 0.55F;
/// In world units a second; more allows harder shots.
constexpr float kTopSpeed = 30;

}  // namespace

Ref<Node> ball(Node& root, ControllerCalcio& match) {
    Node& node = root.child("Ball").tagged(kBallTag).onLayer(kBallLayer);
    roundShadow(node, kBallRadius, 0.18F, art::shadow);
    const Ref<Body2D> body = node.add<Body2D>();
    body->setGravityScale(0).setDrag(kRolling).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kBallRadius)
        ->setMaterial({.friction = 0, .bounce = 0.6F})
        .ignoreLayers(LayerMask(kShoulderLayer));
    node.add<LimitaVelocita>()->velocitaMassima = kTopSpeed;

    const Ref<PalloneCalcio> ball = node.add<PalloneCalcio>();
    ball->controller = match;
    ball->myRigid = body;
    ball->mesh = picture(node, art::ball, Order::kPiece + 5)->node().scaled(kBallRadius / kPictureRadius);
    ball->potenzaRimbalzo = 150;
    ball->potenzaCalcio = 1500;
    ball->velocitaRotazione = 90;
    // A streak behind a shot, which a rolling ball hardly leaves.
    node.add<TrailRenderer>()
        ->setLifetime(0.18F)
        .setWidths(1.6F * kBallRadius, 0.1F)
        .setColors(Palette::kCream.withAlpha(0.55F), Palette::kCream.withAlpha(0))
        .setOrder(Order::kShadow + 2);
    ball->suonoImpatto = anyOf(sound::kick);
    ball->suonoPalo = sound::post;
    return node;
}

}  // namespace brenvale::football
