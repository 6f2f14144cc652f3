#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/PaddleLook.h"
#include "games/ping-pong/layout.h"
#include "games/ping-pong/parts.h"

namespace brenvale::ping_pong {
namespace {

/// The computer's share of the way to the ball in a step, at full strength; more makes it quicker. Much
/// faster and the computer backs away from the ball as quickly as that comes.
constexpr Vec2 kComputerSpeeds{0.14F, 0.23F};
/// In world units. A follow-through that ends this near the net does not seize the other paddle.
constexpr float kNeutralZone = 1.5F;
// Places and sizes in world units, given for red.
constexpr Vec3 kPaddleStart{0, 0, -15};
/// Taller than any arc, and clear of a bouncing ball: the ball notices one collider at a time, so a paddle
/// that reached the table could hide a bounce and steal the point.
constexpr Vec3 kBladeSize{2.8F, 4, 2.4F};
constexpr Vec3 kBladeCentre{0, 2.85F, kBladeReach};

void paddleLook(Racchetta& paddle) {
    const Giocatore side = paddle.giocatore;
    Node& flat = paddle.node().child("Look").turned(kLyingFlat);
    const Vec2 blade = forSide(side, {0, kBladeReach});
    Node& face = picture(flat, bySide(side, art::paddleRed, art::paddleBlue), Depth::kPaddle, blade)->node();
    shapedShadow(face, art::paddleShadow, {0.3F, 0, -0.4F}, Depth::kNet + 1);

    const Ref<PaddleLook> look = face.add<PaddleLook>();
    look->paddle = paddle;
    look->gripHint = picture(face, art::grip, Depth::kPaddle - 1, {0, -2.3F})->node();
    paddle.pallina->eventoOnCollisione.bind(look, &PaddleLook::showStroke);
}

Node& paddleControl(Node& root, Racchetta& paddle) {
    const Vec2 view = widestView(kField);
    const Vec3 centre = atEnd(paddle.giocatore, {0, -0.5F, -kNeutralZone - view.y / 4});
    const Ref<Touchable> area = touchArea3D(root, centre, {view.x, 1, view.y / 2});
    EventiTocco& events = area->eventiTocco;
    events.onKeep.bind(paddle, &Racchetta::OnKeep);
    // However the finger leaves, its last spin must not go on bending the ball.
    for (EventoTocco* gone : {&events.onRelease, &events.onCancel, &events.onExit})
        gone->bind(paddle, &Racchetta::OnRelease);
    return area->node();
}

}  // namespace

Ref<Racchetta> paddle(Node& root, Pallina& ball, Giocatore side) {
    Node& node = root.child("Paddle").at(atEnd(side, kPaddleStart));
    Racchetta& paddle = *node.add<Racchetta>();
    paddle.giocatore = side;
    paddle.controllerLivello = ball.controller;
    paddle.pallina = ball;
    paddle.lerpVelocitaRacchetta = 0.7F;
    paddle.intervalloVelocitaCPU = kComputerSpeeds;
    paddle.velocitaCPU = kComputerSpeeds.y;
    strikable(node, bySide(side, TipoCollisore::RacchettaSud, TipoCollisore::RacchettaNord),
              atEnd(side, kBladeCentre), kBladeSize);
    paddleLook(paddle);
    Node& control = paddleControl(root, paddle);
    if (IsBlu(side)) paddle.controllerLivello->controlliGiocatoreCPU = control;
    return paddle;
}

}  // namespace brenvale::ping_pong
