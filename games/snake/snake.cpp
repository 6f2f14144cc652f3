#include "games/snake/Snake.h"

#include "app/content/Palette.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "app/game-parts/SeguiCatenaFisso.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/snake/Content.h"
#include "games/snake/ControllerSnake.h"
#include "games/snake/SnakeLook.h"
#include "games/snake/layout.h"
#include "games/snake/parts.h"

namespace brenvale::snake {
namespace {

/// World units a second, and the turning rate a second: a turn as tight as a body allows, and never straight
/// back, since a physics step times the rate stays well under a half.
constexpr float kSpeed = 3;
constexpr float kTurnRate = 4;
/// Seconds between two new pieces. Longer than the half second that a piece lags the one before it: a new
/// piece waits where the last one is, so at that lag or less each would be put down where the one before
/// still waits, and the tail would stay behind at the start for good.
constexpr float kGrowthSeconds = 0.6F;
/// Pieces ready at the start; the pool grows past them, so a snake may grow longer than the lawn.
constexpr int kPiecesAtFirst = 60;
/// Where the tongue leaves the head, ahead of its middle.
constexpr float kTongueRoot = 0.9F;

/// A piece of the body: a follower, a trigger that heads run into, and its picture on a child that the look
/// may turn and sway.
Tree piece(Giocatore side) {
    return [side](Node& node) {
        node.onLayer(kBodyLayer);
        node.add<SeguiCatenaFisso>();
        node.add<CircleCollider2D>(kPieceRadius)->setTrigger().ignoreLayers(LayerMask(kBodyLayer));
        picture(node.child("Skin"), bySide(side, art::pieceRed, art::pieceBlue), Orders::kFirstPiece);
    };
}

Ref<ParticleEmitter> smoke(Node& head) {
    return particles(head.child("Smoke"), Orders::kFly,
                     {.sprite = art::puff,
                      .burst = 10,
                      .lifetime = {0.35F, 0.6F},
                      .speed = {1.5F, 3.5F},
                      .size = {0.5F, 0.9F},
                      .angle = {0, 360},
                      .radius = 0.5F,
                      .drag = 4,
                      .endScale = 1.8F,
                      .fadeOut = 0.6F});
}

void body(Node& root, Snake& snake) {
    const Giocatore side = snake.giocatore;
    snake.poolCorpo = poolOf(root, bySide(side, "Red piece", "Blue piece"), piece(side), kPiecesAtFirst);
    Node& first = root.child(bySide(side, "Red first piece", "Blue first piece"), piece(side));
    first.at(snake.node().position() + snake.Indietro() * kFirstPieceBehind);
    first.get<SeguiCatenaFisso>()->target = snake.node();
    snake.primoPezzo = first.getBelow<SpriteRenderer>(Search::IncludeInactive);
    snake.listaPezziAggiunti.emplace_back(first);
    snake.livelloSprite = Orders::kFirstPiece;
}

void head(Snake& snake) {
    Node& node = snake.node();
    node.tagged(kHeadTag).onLayer(kHeadLayer);
    node.add<CircleCollider2D>(kHeadRadius)->setTrigger().ignoreLayers(~LayerMask(kHeadLayer, kBodyLayer));
    Node& skin = node.child("Skin");
    snake.testa = picture(skin, bySide(snake.giocatore, art::headRed, art::headBlue), Orders::kHead);
    snake.particellaFumo = smoke(node);
}

void look(Node& root, const Ref<Snake>& snake) {
    const Giocatore side = snake->giocatore;
    const Ref<SnakeLook> look = snake->node().add<SnakeLook>(snake);
    look->occhiAperti = bySide(side, art::headRed, art::headBlue);
    look->occhiChiusi = bySide(side, art::headBlinkRed, art::headBlinkBlue);
    look->periodoBattito = bySide(side, 3.1F, 3.7F);
    look->lingua = picture(snake->testa->node(), art::tongue, Orders::kHead - 1, {0, kTongueRoot});
    look->mosca = picture(root.child(bySide(side, "Red fly", "Blue fly")), art::fly, Orders::kFly);
}

}  // namespace

Ref<Snake> snake(Node& root, const Ref<ControllerSnake>& match, Giocatore side) {
    // The stick comes first, so that the snake sees its steering in the same frame.
    const Ref<JoystickMobile> stick = screenJoystick(root, side, StickPlace::Middle);
    Node& node = root.child(bySide(side, "Red snake", "Blue snake"))
                     .at(forSide(side, kStart))
                     .turned(uprightFor(side));
    const Ref<Snake> snake = node.add<Snake>();
    snake->giocatore = side;
    snake->controllerLivello = match;
    snake->joystick = stick;
    snake->modificatoreVelocita = kSpeed;
    snake->velocitaLerp = kTurnRate;
    snake->sogliaSecondiNuovoPezzo = kGrowthSeconds;
    snake->direzione = -snake->Indietro().xy();
    snake->suonoHiss = sound::hiss[static_cast<std::size_t>(side)];
    snake->suonoHissLow = sound::hissLow;
    snake->suonoPuff = sound::puff;
    stick->eventoOnKeep.bind(snake, &Snake::OnJoystickMoved);
    head(*snake);
    body(root, *snake);
    look(root, snake);
    return snake;
}

}  // namespace brenvale::snake
