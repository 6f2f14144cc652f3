#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/Content.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/content/kit/walls.h"
#include "app/game-parts/LimitaVelocita.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/air-hockey/Content.h"
#include "games/air-hockey/HockeyPaddle.h"
#include "games/air-hockey/Puck.h"
#include "games/air-hockey/entry.h"
#include "games/air-hockey/fans.h"
#include "games/air-hockey/layout.h"

namespace brenvale::air_hockey {
namespace {

/// Goals; more makes a longer match.
constexpr int kWinningScore = 5;
/// Hard hits in a rally over which the computer tires; more keeps it strong for longer.
constexpr int kHitsUntilTired = 10;
/// How far the pocket behind a goal mouth reaches, in world units.
constexpr float kGoalDepth = 2;
/// The puck's top speed, in world units a second; more makes rallies faster.
constexpr float kTopPuckSpeed = 42;
/// Red's places, in world units from the middle; blue's mirror them.
constexpr Vec2 kPaddleStart{0, -7.2F};
constexpr Vec2 kServingSpot{0, -3.2F};

/// The rail, with a pocket behind each goal mouth.
std::vector<Vec2> rail() {
    std::vector<Vec2> points = roundedRectangle(kHalfTable * 2, kCornerRadius);
    const auto quarter = std::ssize(points) / 4;
    // Red's comes later round the table, so it goes in first.
    for (const Giocatore side : kSides) {
        const float mouth = -kHalfTable.y;
        const float back = mouth - kGoalDepth;
        points.insert(points.begin() + quarter * bySide(side, 3, 1),
                      {forSide(side, {-kHalfGoal, mouth}), forSide(side, {-kHalfGoal, back}),
                       forSide(side, {kHalfGoal, back}), forSide(side, {kHalfGoal, mouth})});
    }
    return points;
}

/// The goal that `side` defends jumps, and throws confetti in the scorer's colour.
void celebration(Node& frame, ControllerHockey& match, Giocatore side) {
    const Ref<ParticleEmitter> confetti =
        particles(frame, Order::kAbove - 1,
                  {.sprite = shared::art::confetti,
                   .burst = 36,
                   .lifetime = {0.6F, 0.95F},
                   .speed = {6, 26},
                   .size = {0.3F, 0.5F},
                   .angle = {0, 180},
                   .spin = {-500, 500},
                   .palette = {colorOf(Inverso(side)), colorOf(Inverso(side)), Palette::kSun},
                   .direction = forSide(side, Vec2::up()),
                   .spread = 45,
                   .area = {kHalfGoal, 0, 0},
                   .drag = 4});
    match.eventoOnPunto.bind([confetti, side](Giocatore scorer) {
        if (scorer == side) return;
        confetti->play();
        VelmoTween::Punch(confetti->node());
    });
}

void goal(Node& table, ControllerHockey& match, Giocatore side) {
    // Set back so that the puck is past the line before it counts.
    const float depth = kHalfTable.y + kGoalDepth / 2 + 1.5F * kPuckRadius;
    Node& area = table.child("Goal").at(forSide(side, {0, -depth})).tagged(kGoalTag);
    area.add<BoxCollider2D>(Vec2{2 * kHalfGoal, kGoalDepth})->setTrigger();
    const Ref<SpriteRenderer> frame = picture(table, bySide(side, art::goalRed, art::goalBlue), Order::kAbove,
                                              forSide(side, {0, -kHalfTable.y}));
    frame->setFlipY(IsBlu(side));
    celebration(frame->node(), match, side);
}

void table(Node& root, ControllerHockey& match) {
    Node& table = picture(root, art::table, Order::kGround)->node();
    wallRound(table, rail())->setMaterial({.friction = 0, .bounce = 0.92F});
    for (const Giocatore side : kSides) goal(table, match, side);

    match.limitiCampo = {marker(table, {0, kHalfTable.y}), marker(table, {kHalfTable.x, 0}),
                         marker(table, {0, -kHalfTable.y}), marker(table, {-kHalfTable.x, 0}),
                         marker(table, {})};
    match.posizioneTurnoGiocatoreRosso = marker(table, kServingSpot);
    match.posizioneTurnoGiocatoreBlu = marker(table, -kServingSpot);
    match.posizionePaddleRossoIniziale = marker(table, kPaddleStart);
    match.posizionePaddleBluIniziale = marker(table, -kPaddleStart);
}

Ref<HockeyPaddle> paddle(Node& root, ControllerHockey& match, Giocatore side) {
    Node& node = root.child("Paddle").at(forSide(side, kPaddleStart)).tagged(kPaddleTag);
    picture(node, bySide(side, art::paddleRed, art::paddleBlue), Order::kPiece + 2);
    roundShadow(node, kPaddleRadius, 0.25F);
    node.add<Body2D>()->setKinematic();
    node.add<CircleCollider2D>(kPaddleRadius)->setMaterial({.friction = 0.05F, .bounce = 0.8F});

    const Ref<HockeyPaddle> paddle = node.add<HockeyPaddle>();
    paddle->giocatore = side;
    paddle->controllerLivello = match;
    paddle->raggioPaddle = kPaddleRadius;
    paddle->velocitaLerp = 0.8F;  // Any lower and the paddle trails the finger.
    paddle->modificatoreLerpCPU = 0.19F;
    return paddle;
}

/// A press anywhere in its own half takes the side's paddle. The area spans both halves, since a touch stops
/// moving where its area ends, and a finger often follows through over the centre line.
Node& controls(Node& root, const Ref<HockeyPaddle>& paddle) {
    const Giocatore side = paddle->giocatore;
    const Ref<Touchable> area =
        touchArea2D(root, {}, widestView(kField), bySide(side, Layers::kTouch, kBlueTouchLayer));
    EventiTocco& events = area->eventiTocco;
    events.onPress.bind([paddle, side](const Tocco& tocco) {
        if ((tocco.posizioneWorld.y < 0) == IsRosso(side)) paddle->OnPress(tocco);
    });
    events.onKeep.bind(paddle, &HockeyPaddle::OnKeep);
    events.onRelease.bind(paddle, &HockeyPaddle::OnRelease);
    events.onCancel.bind(paddle, &HockeyPaddle::OnRelease);
    return area->node();
}

Node& puck(Node& root, ControllerHockey& match) {
    Node& node = root.child("Puck").at(kServingSpot);
    picture(node, art::puck);
    roundShadow(node, kPuckRadius, 0.12F);
    node.add<Body2D>()->setGravityScale(0).setDrag(0.2F).setCanSleep(false).lockRotation();
    node.add<CircleCollider2D>(kPuckRadius);
    node.add<LimitaVelocita>()->velocitaMassima = kTopPuckSpeed;

    const Ref<Puck> puck = node.add<Puck>();
    puck->controllerLivello = match;
    puck->velocitaSuono = 1.5F;
    puck->velocitaVFX = 14;
    puck->suono = anyOf(sound::clack);
    puck->trailRenderer = node.add<TrailRenderer>();
    puck->trailRenderer->setLifetime(0.22F)
        .setWidths(1.7F * kPuckRadius, 0.1F)
        .setColors(Palette::kSun.withAlpha(0.6F), Palette::kSun.withAlpha(0.15F))
        .setOrder(Order::kShadow - 1);
    return node;
}

}  // namespace

void tree(Node& root) {
    ControllerHockey& match = *root.add<ControllerHockey>();
    match.punteggioPerVincere = kWinningScore;
    match.collisioniMatchPerDifficoltaMinima = kHitsUntilTired;
    match.suonoFischio = sound::goal;

    camera2D(root, kField, Palette::kPlum);
    backdrop(root, art::floor, kField);
    fans(root, match);
    table(root, match);
    match.puck = puck(root, match);
    match.paddleRosso = paddle(root, match, Giocatore::ROSSO);
    match.paddleBlu = paddle(root, match, Giocatore::BLU);
    controls(root, match.paddleRosso);
    match.controlliGiocatoreCPU = controls(root, match.paddleBlu);
}

}  // namespace brenvale::air_hockey
