#include <cmath>
#include <string_view>

#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/pool/Content.h"
#include "games/pool/KeepUpright.h"
#include "games/pool/PallaBiliardoBianca.h"
#include "games/pool/PallaOtto.h"
#include "games/pool/RollingBall.h"
#include "games/pool/layout.h"
#include "games/pool/parts.h"

namespace brenvale::pool {
namespace {

// Spots in world units from the middle.
constexpr Vec2 kBreakSpot{0, -8};
constexpr Vec2 kHeadSpot{0, 5.5F};
/// From the head back. Red's first ball and blue's last change places when blue breaks.
constexpr std::array<std::string_view, 5> kRack{"R", "BR", "R8B", "BRBR", "RBBRB"};
constexpr Color kBlack = Color::hex(0x37334F);
/// The share of its speed that a ball loses a second, and the speed in world units a second that a coloured
/// ball loses besides; more of either makes balls stop sooner.
constexpr float kDrag = 0.55F;
constexpr float kResistance = 1.6F;
/// The black stops sooner, so that a stray knock seldom throws a match away.
constexpr float kBlackResistance = 6;
/// How far, in world units, a mark's plane lies from the ball's centre: near enough that the mark never
/// leaves the outline.
constexpr float kMarkHeight = 0.62F;

Node& ball(Node& rack, ControllerPool& match, TipoPallaBiliardo kind, Color color, Vec2 place) {
    Node& node = rack.child("Ball").at(place).onLayer(kBallLayer);
    node.add<TagPallaBiliardo>()->tipoPalla = kind;
    node.add<SpriteRenderer>(art::ball)->setColor(color).setOrder(Order::kPiece);
    picture(node, art::gloss, Order::kPiece + 2)->node().add<KeepUpright>();  // One light, whoever breaks.
    roundShadow(node, kBallRadius, 0.3F);

    const Ref<Body2D> body = node.add<Body2D>();
    body->setGravityScale(0).setDrag(kDrag).lockRotation();
    node.add<CircleCollider2D>(kBallRadius)->setMaterial({.friction = 0, .bounce = 0.93F});
    RollingBall& rolling = *node.add<RollingBall>();
    rolling.body = body;
    // The controller brakes the cue ball in its own way.
    rolling.resistance = kind == TipoPallaBiliardo::BIANCA ? 0 : kResistance;
    match.listaPalle.push_back(body);

    SuonoCollisione& click = *node.add<SuonoCollisione>();
    click.suoni = anyOf(sound::click);
    click.usaLayer = true;
    click.layerConsentiti = kBallLayer;
    click.sogliaRumore = 0.6F;
    click.volumeMinimoImpatto = 0.12F;
    click.volumeMassimoImpatto = 0.7F;
    return node;
}

/// Prints a mark on two opposite sides of a ball.
void print(Node& ball, Sprite mark) {
    RollingBall& rolling = *ball.get<RollingBall>();
    rolling.sphere = ball.child("Sphere");
    for (const float turn : {0.F, 180.F}) {
        Node& side = rolling.sphere->child("Side").turned({0, turn, 0});
        rolling.marks.push_back(picture(side, mark, Order::kPiece + 1, {0, 0, -kMarkHeight}));
    }
}

void aimStop(Node& ball) {
    // A little short, so that a cue ball that touches this one is still outside.
    Node& node = ball.child("Aim stop").onLayer(kAimLayer);
    node.add<CircleCollider2D>(1.98F * kBallRadius)->setTrigger().ignoreLayers(LayerMask::all());
}

void cueBall(Node& rack, ControllerPool& match) {
    Node& node = ball(rack, match, TipoPallaBiliardo::BIANCA, Color::white(), kBreakSpot);
    print(node, art::dot);
    match.pallaBianca = node;
    match.pallaBiancaRigidbody = node.get<Body2D>();
    match.pallaBiancaScript = node.add<PallaBiliardoBianca>();
    match.pallaBiancaScript->myRigidbody = match.pallaBiancaRigidbody;
    match.pallaBiancaScript->controllerLivello = match;
    match.pallaBiancaScript->sogliaVelocita = 6;
    match.posizioneBiancaIniziale = rack.child("Break spot").at(kBreakSpot);
}

void blackBall(Node& rack, ControllerPool& match, Vec2 place) {
    Node& node = ball(rack, match, TipoPallaBiliardo::NERA, kBlack, place);
    aimStop(node);
    node.get<RollingBall>()->resistance = kBlackResistance;
    PallaOtto& eight = *node.add<PallaOtto>();
    eight.myRigidbody = node.get<Body2D>();
    eight.scritta = picture(node, art::number8, Order::kPiece + 1, {0.08F, -0.1F})->node();
    match.pallaNera = node;
}

void sideBall(Node& rack, ControllerPool& match, Giocatore side, int index, Vec2 place) {
    const std::array numbers{art::number1, art::number2, art::number3, art::number4,
                             art::number5, art::number6, art::number7};
    Node& node = ball(rack, match, PallaDi(side), colorOf(side), place);
    aimStop(node);
    // Blue counts from the back, so that the two balls that may change sides both bear a 1.
    print(node, numbers.at(static_cast<std::size_t>(bySide(side, index, kBallsPerSide - 1 - index))));
    if (IsBlu(side)) {
        match.listaPalleBlu.emplace_back(node);
        match.pallaDaCambiareDietro = node.get<TagPallaBiliardo>();
        match.spritePallaDaCambiareDietro = node.get<SpriteRenderer>();
    } else if (index == 0) {
        match.pallaDavanti = node.get<TagPallaBiliardo>();
        match.spritePallaDavanti = node.get<SpriteRenderer>();
    }
}

}  // namespace

void balls(Node& root, ControllerPool& match) {
    // The cue ball and its spot turn round with the rack, so that blue breaks from its own end.
    Node& rack = root.child("Balls");
    match.containerPalline = rack;
    cueBall(rack, match);

    int reds = 0;
    int blues = 0;
    Vec2 rowStart = kHeadSpot;
    for (const std::string_view row : kRack) {
        Vec2 place = rowStart;
        for (const char kind : row) {
            if (kind == 'R') sideBall(rack, match, Giocatore::ROSSO, reds++, place);
            if (kind == 'B') sideBall(rack, match, Giocatore::BLU, blues++, place);
            if (kind == '8') blackBall(rack, match, place);
            place.x += 2 * kBallRadius;
        }
        rowStart += Vec2{-1, std::sqrt(3.F)} * kBallRadius;
    }
}

}  // namespace brenvale::pool
