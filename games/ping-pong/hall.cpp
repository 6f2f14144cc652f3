/*
 * Lays out the surroundings of the table on a floor node that lies flat: the backdrop, the props
 * at both ends, and the stands with their animals. Places are written once, for red, and forSide
 * carries them to blue's end. The animals follow the ball's node, and they, the confetti and the
 * sounds answer to eventoOnPunto, so the ball has to exist before the hall.
 */
#include "games/ping-pong/hall.h"

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/Content.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/render/ParticleEmitter.h"
#include "games/ping-pong/Content.h"
#include "games/ping-pong/Spectator.h"
#include "games/ping-pong/table.h"

namespace brenvale::ping_pong {
namespace {

// Places are given for red's end.
constexpr Vec2 kStand{11.9F, -6.7F};
constexpr std::array kSeats{Vec2{9.35F, -5.2F}, Vec2{9.35F, -8.8F}, Vec2{12.9F, -5.2F}, Vec2{12.9F, -8.8F}};
constexpr Vec2 kBarrier{0, -18.7F};
constexpr Vec2 kEmblem{0, -14.4F};
// An animal's parts stack upwards from this order: the torso on it, the head at 2 above, the face
// at 3 and the flag at 4.
constexpr int kCrowdOrder = Order::kGround + 5;
constexpr int kConfettiEach = 7;

struct Prop {
    Sprite sprite;
    Vec2 place;
    float degrees = 0;
};

/// Puts a prop at the side's end.
Ref<SpriteRenderer> place(Node& floor, Giocatore side, const Prop& prop, int order = Order::kGround) {
    const Ref<SpriteRenderer> shown = picture(floor, prop.sprite, order, forSide(side, prop.place));
    // The turn is the same for both sides, so a prop that should face its own end has to include
    // uprightFor in its degrees, as the emblem does.
    shown->node().turned(prop.degrees);
    return shown;
}

// Each animal throws its own confetti: with 8 animals to a side, a point releases 56 pieces.
void confetti(Node& seat, Pallina& ball, Giocatore side) {
    const Ref<ParticleEmitter> emitter =
        seat.add<ParticleEmitter>(ParticleStyle{.sprite = shared::art::confetti,
                                                .lifetime = {0.6F, 1.1F},
                                                .speed = {4, 11},
                                                .size = {0.3F, 0.5F},
                                                .angle = {0, 360},
                                                .spin = {-400, 400},
                                                .palette = {colorOf(side), Palette::kCream, Palette::kSun},
                                                .drag = 3});
    emitter->setOrder(Sorting::kConfetti);
    // The emitter and the side are captured by value, because the handler outlives this call.
    ball.eventoOnPunto.bind(emitter, [emitter, side](Giocatore scorer) {
        if (scorer == side) emitter->emit(kConfettiEach);
    });
}

void spectator(Node& floor, Pallina& ball, Giocatore side, Vec2 seat, std::size_t number) {
    const std::array heads{art::bear, art::rabbit, art::cat, art::frog, art::pig};
    // The seat is set on this node and the hop on Body below it, as Spectator overwrites the
    // body's position in each frame.
    Node& node = floor.child("Spectator").at(forSide(side, seat)).turned(uprightFor(side));
    Spectator& fan = *node.add<Spectator>();
    fan.favourite = side;
    // Spaces the animals out in time: number 7 runs 5.11 s ahead of number 0.
    fan.phase = 0.73F * static_cast<float>(number);
    fan.ball = ball.node();
    fan.body = node.child("Body");
    fan.head = picture(*fan.body, heads.at(number % heads.size()), kCrowdOrder + 2, {0, 0.75F})->node();
    fan.face = picture(*fan.head, art::faceWatch, kCrowdOrder + 3);
    // The flag is in the paw nearer to the table.
    Node& torso = picture(*fan.body, bySide(side, art::fanRed, art::fanBlue), kCrowdOrder)->node();
    // Mirrors the torso by the sign of the seat's x, and the flag with it: at x 9.35 the flag sits
    // at -0.85, and at x -9.35 it sits at 0.85. The head hangs from the body, so it is not
    // mirrored. A seat needs an x other than zero.
    torso.scaled({sign(seat.x), 1, 1});
    fan.flag =
        picture(torso, bySide(side, art::flagRed, art::flagBlue), kCrowdOrder + 4, {-0.85F, -0.45F})->node();
    ball.eventoOnPunto.bind(fan, &Spectator::reactToPoint);
    confetti(node, ball, side);
}

void stands(Node& floor, Pallina& ball) {
    std::size_t number = 0;
    for (const Giocatore side : kSides) {
        for (const float wing : {-1.F, 1.F}) {
            const Vec2 mirror{wing, 1};
            // Red's left stand and blue's right one are flipped, since the stand's picture is
            // moved to blue's end but not turned.
            place(floor, side, {art::stand, scale(kStand, mirror)})->setFlipX((wing < 0) == IsRosso(side));
            // The number runs on across wings and sides, from 0 to 15, so no two animals share a
            // phase.
            for (const Vec2 seat : kSeats) spectator(floor, ball, side, scale(seat, mirror), number++);
        }
    }
}

void end(Node& floor, Giocatore side) {
    // One order below the other props, so that they cover the emblem where they overlap.
    place(floor, side, {bySide(side, art::emblemRed, art::emblemBlue), kEmblem, uprightFor(side)},
          Order::kGround - 1);
    place(floor, side, {art::barrier, kBarrier});
    for (const Prop& prop : {Prop{art::bucket, {-9.1F, -16.2F}}, Prop{art::plant, {9.6F, -16.4F}},
                             Prop{art::plant, {-13, -12.8F}}, Prop{art::towel, {13, -12.8F}, 12},
                             Prop{bySide(side, art::bagRed, art::bagBlue), {-5, -21.4F}, -7},
                             Prop{art::towel, {1.6F, -21.5F}, -9}, Prop{art::bucket, {7, -21.5F}}})
        place(floor, side, prop);
}

}  // namespace

void hall(Node& root, Pallina& ball) {
    Node& floor = root.child("Hall").turned(kLyingFlat);
    backdrop(floor, art::floor, kField);
    for (const Giocatore side : kSides) end(floor, side);
    stands(floor, ball);
    // Plays for a point to either side, unlike the confetti.
    ball.eventoOnPunto.bind([] {
        Play(sound::drop);
        Play(sound::cheer);
    });
}

}  // namespace brenvale::ping_pong
