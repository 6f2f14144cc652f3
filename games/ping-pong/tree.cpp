#include "app/content/Layers.h"
#include "app/content/kit/DropShadow.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/render/TrailRenderer.h"
#include "games/ping-pong/BallLook.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/OmbraPallina.h"
#include "games/ping-pong/PaddleLook.h"
#include "games/ping-pong/entry.h"
#include "games/ping-pong/hall.h"
#include "games/ping-pong/table.h"

namespace brenvale::ping_pong {
namespace {

constexpr int kWinningScore = 7;
constexpr Layer kStruckLayer{Layers::kFirstGameLayer};
constexpr float kTableThickness = 0.3F;
constexpr float kComputerReach = 9.5F;
/// Much faster and the computer backs away from the ball as quickly as that comes.
constexpr Vec2 kComputerSpeeds{0.14F, 0.23F};
/// A follow-through that ends this near the net does not seize the other paddle.
constexpr float kNeutralZone = 1.5F;

// Places are given for red.
constexpr Vec3 kPaddleStart{0, 0, -15};
constexpr Vec3 kServingSpot{0, 1.4F, -8};
/// A path ends falling straight down. Aimed below the top, it meets the table while still going forward.
constexpr Vec3 kCentreOfHalf{0, -1, -6.6F};
/// Taller than any arc, and clear of a bouncing ball: the ball notices one collider at a time, so a paddle
/// that reached the table could hide a bounce and steal the point.
constexpr Vec3 kBladeSize{2.8F, 4, 2.4F};
constexpr Vec3 kBladeCentre{0, 2.85F, kBladeReach};

Vec3 atEnd(Giocatore side, Vec3 redsPlace) {
    return redsPlace.withZ(bySide(side, redsPlace.z, -redsPlace.z));
}

void strikable(Node& parent, TipoCollisore kind, Vec3 centre, Vec3 size) {
    Node& node = parent.child("Collider").at(centre).onLayer(kStruckLayer);
    node.add<BoxCollider3D>(size)->setTrigger().ignoreLayers(LayerMask::all());
    node.add<Collisore>()->tipoCollisore = kind;
}

void table(Node& root) {
    strikable(root, TipoCollisore::Tavolo, {0, -kTableThickness / 2, 0},
              {2 * kHalfTable.x, kTableThickness, 2 * kHalfTable.y});
    Node& top = root.child("Table").turned(kLyingFlat);
    picture(top, art::table, Sorting::kTable);
    picture(top, art::net, Sorting::kNet);
}

void paddleLook(Racchetta& paddle) {
    const Giocatore side = paddle.giocatore;
    Node& flat = paddle.node().child("Look").turned(kLyingFlat);
    const Vec2 blade = forSide(side, {0, kBladeReach});
    Node& face =
        picture(flat, bySide(side, art::paddleRed, art::paddleBlue), Sorting::kPaddle, blade)->node();
    picture(face, art::paddleShadow, Sorting::kNet + 1)->node().add<DropShadow>(Vec3{0.3F, 0, -0.4F});

    const Ref<PaddleLook> look = face.add<PaddleLook>();
    look->paddle = paddle;
    look->gripHint = picture(face, art::grip, Sorting::kPaddle - 1, {0, -2.3F})->node();
    paddle.pallina->eventoOnCollisione.bind(look, &PaddleLook::showStroke);
}

void paddleControl(Node& root, Racchetta& paddle) {
    const Vec2 view = widestView(kField);
    const Vec3 centre = atEnd(paddle.giocatore, {0, -0.5F, -kNeutralZone - view.y / 4});
    EventiTocco& events = touchArea3D(root, centre, {view.x, 1, view.y / 2})->eventiTocco;
    events.onKeep.bind(paddle, &Racchetta::OnKeep);
    // However the finger leaves, its last spin must not go on bending the ball.
    for (EventoTocco* gone : {&events.onRelease, &events.onCancel, &events.onExit})
        gone->bind(paddle, &Racchetta::OnRelease);
}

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
    paddleControl(root, paddle);
    return paddle;
}

/// Added before the ball, so that it takes its offset before the ball leaves for the serving spot.
Ref<OmbraPallina> ballShadow(Node& root) {
    Node& node =
        picture(root, art::ballShadow, Sorting::kNet + 1, {0.05F, 0, -0.25F})->node().turned(kLyingFlat);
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
        .setOrder(Sorting::kTrail);

    const Ref<BallLook> look = disc.add<BallLook>();
    look->ball = ball;
    look->serveCue = picture(disc, art::serveRed, Sorting::kNet + 2);
    look->bounceRing = disc.add<ParticleEmitter>(ParticleStyle{
        .sprite = art::ring, .lifetime = 0.45F, .speed = 0, .size = 0.9F, .endScale = 3, .fadeOut = 0.8F});
    look->bounceRing->setOrder(Sorting::kMarks);
    look->smashSparks = disc.add<ParticleEmitter>(ParticleStyle{.sprite = art::star,
                                                                .lifetime = {0.25F, 0.45F},
                                                                .speed = {6, 12},
                                                                .size = {0.6F, 1},
                                                                .spin = {-300, 300},
                                                                .drag = 5,
                                                                .endScale = 0.4F});
    look->smashSparks->setOrder(Sorting::kTrail);
    ball.eventoOnCollisione.bind(look, &BallLook::showContact);
}

void ballMarkers(Node& root, Pallina& ball) {
    const auto marker = [&root](Vec3 place) -> Node& { return root.child("Marker").at(place); };
    ball.bezierPuntoIniziale = marker({});
    ball.bezierManigliaPuntoIniziale = marker({});
    ball.bezierManigliaPuntoFinale = marker({});
    ball.bezierPuntoFinale = marker({});
    ball.puntoCentraleCampoSud = marker(kCentreOfHalf);
    ball.puntoCentraleCampoNord = marker(atEnd(Giocatore::BLU, kCentreOfHalf));
    ball.posizioneServizioSud = marker(kServingSpot);
    ball.posizioneServizioNord = marker(atEnd(Giocatore::BLU, kServingSpot));
}

Pallina& ball(Node& root, ControllerPingPong& match) {
    const Ref<OmbraPallina> shadow = ballShadow(root);
    Pallina& ball = *root.child("Ball").add<Pallina>();
    shadow->target = ball.node();
    ball.controller = match;
    ball.layerMaskCollisori = kStruckLayer;
    ball.tempoAnimazioneIniziale = 0.72F;
    ball.modificatoreDirezione = 7.5F;
    ball.coefficienteRimbalzo = 13;
    ball.coordinataPavimento = -2;
    // Quick off the paddle, and slowing like a light ball in the air.
    ball.curvaAnimazione = {{0, 0, 1.2F, 1.2F}, {1, 1, 0.9F, 0.9F}};
    ball.suoniPallina.assign(sound::tock.begin(), sound::tock.end());
    ballMarkers(root, ball);
    ballLook(ball);
    return ball;
}

}  // namespace

void tree(Node& root) {
    ControllerPingPong& match = *root.add<ControllerPingPong>();
    match.punteggioPerVincere = kWinningScore;
    // Below this the computer is late for most angled shots, and plays much as it does on Easy.
    match.intervalloDifficoltaMedium = {0.62F, 0.85F};
    match.vincoloSX = root.child("Left bound").at({-kComputerReach, 0});
    match.vincoloDX = root.child("Right bound").at({kComputerReach, 0});

    cameraOverhead(root, kField, Palette::kWood);
    table(root);
    Pallina& pallina = ball(root, match);
    match.racchettaRossa = pallina.racchettaSud = paddle(root, pallina, Giocatore::ROSSO);
    match.racchettaBlu = pallina.racchettaNord = paddle(root, pallina, Giocatore::BLU);
    hall(root, pallina);
}

}  // namespace brenvale::ping_pong
