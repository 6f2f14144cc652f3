#include <array>
#include <cmath>

#include "app/content/Palette.h"
#include "app/content/kit/Crowd.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/audio/AudioPlayer.h"
#include "games/football/Celebration.h"
#include "games/football/Content.h"
#include "games/football/Fan.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {
namespace {

constexpr int kFanOrder = Order::kGround + 10;
/// World units between seats, as the terrace is drawn.
constexpr float kSeatSpacing = 1.4F;
constexpr int kRows = 3;
/// The inner edges of the stands, beyond the grass round the boards, a whole number of seats from the middle.
/// Only a wide screen shows those beside the pitch, and only a tall one those behind the goals.
constexpr float kSideStand = 8 * kSeatSpacing;
constexpr float kEndStand = 15 * kSeatSpacing;
/// Seats in a row: beside the pitch, and behind a goal.
constexpr int kSideSeats = 30;
constexpr int kEndSeats = 16;
/// The share of seats that are taken, in hundredths.
constexpr int kTakenInAHundred = 24;
constexpr float kFanScale = 0.85F;
/// Seconds that the stands cheer or sulk after a goal.
constexpr float kMoodSeconds = 2;
/// The volume of the stands' murmur, from 0 to 1.
constexpr float kMurmur = 0.5F;
constexpr std::array kShirts{Palette::kCream, Palette::kSun, Palette::kSea,
                             Palette::kWood,  Palette::kIce, Palette::kLeaf};

void dress(CrowdFan& seat, Node& ball) {
    const std::array heads{art::headBrown, art::headGinger, art::headBlack};
    const Ref<Fan> fan = seat.body.add<Fan>();
    fan->ball = ball;
    seat.body.scaled(kFanScale);
    fan->body = seat.body.child("Body");
    picture(*fan->body, art::fanBody, kFanOrder)->setColor(kShirts.at(seat.number * 7 % kShirts.size()));
    fan->scarf =
        picture(*fan->body, bySide(seat.side, art::scarfRed, art::scarfBlue), kFanOrder + 1, {0, 0.12F})
            ->node()
            .scaled(0.7F);
    fan->head = picture(*fan->body, heads.at(seat.number % heads.size()), kFanOrder + 2, {0, -0.05F})
                    ->node()
                    .scaled(0.8F);
}

/// Whether a seat is taken goes by its number, scattered.
bool isTaken(std::size_t seat) {
    return (seat * 37 + 11) % 100 < kTakenInAHundred;
}

float seatAt(int index, int count) {
    return (static_cast<float>(index) + 0.5F - static_cast<float>(count) / 2) * kSeatSpacing;
}

/// Red's half of the stands: its end, and the near half of each side. Blue's is the same turned round.
std::vector<Seat> redsSeats() {
    std::vector<Seat> all;
    for (int row = 0; row < kRows; ++row) {
        const float out = (static_cast<float>(row) + 0.5F) * kSeatSpacing;
        for (int i = 0; i < kSideSeats / 2; ++i) {
            all.push_back({{-kSideStand - out, seatAt(i, kSideSeats)}, -90, row});
            all.push_back({{kSideStand + out, seatAt(i, kSideSeats)}, 90, row});
        }
        for (int i = 0; i < kEndSeats; ++i) all.push_back({{seatAt(i, kEndSeats), -kEndStand - out}, 0, row});
    }
    return all;
}

/// Seats all round, tiled from the middle over an even number of seats each way, so that each lies a
/// whole number of seats and a half from the middle, where the fans sit.
void terraces(Node& root) {
    const Vec2 view = widestView(kField);
    const auto even = [](float length) { return 2 * kSeatSpacing * std::ceil(length / (2 * kSeatSpacing)); };
    picture(root, art::seats, Order::kBackdrop)->setTiled({even(view.x), even(view.y)});
}

/// The advertising boards on the grass between the pitch's rim and the stands: down each side, the whole
/// height of the tallest screen, and either side of each goal. They are only pictures; the rim is the wall.
constexpr float kBoardsX = 10.75F;
constexpr float kBoardsWidth = 0.9F;
constexpr float kEndBoardsY = 19.25F;
constexpr float kEndBoardsFrom = 5.3F;
constexpr float kEndBoardsTo = 10.3F;
constexpr float kQuarterTurn = 90;

void boards(Node& root) {
    const float height = widestView(kField).y;
    for (const float side : {-1.0F, 1.0F}) {
        picture(root, art::boards, Order::kGround + 2, {side * kBoardsX, 0})
            ->setTiled({kBoardsWidth, height});
        const float length = kEndBoardsTo - kEndBoardsFrom;
        for (const float end : {-1.0F, 1.0F}) {
            const Vec3 place{side * (kEndBoardsFrom + length / 2), end * kEndBoardsY};
            picture(root, art::boards, Order::kGround + 2, place)
                ->setTiled({kBoardsWidth, length})
                .node()
                .turned(kQuarterTurn);
        }
    }
}

}  // namespace

void scenery(Node& root, ControllerCalcio& match, Node& ball) {
    boards(root);
    Node& stands = root.child("Stands");
    stands.add<AudioPlayer>(sound::crowd)->setLoop(true).setVolume(kMurmur).setPlayOnEnable(true);
    terraces(stands);
    const std::vector<Seat> all = redsSeats();
    std::vector<Seat> taken;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (isTaken(i)) taken.push_back(all[i]);
    }
    crowd(stands, match, taken, [&ball](CrowdFan& seat) { dress(seat, ball); },
          {.moodSeconds = kMoodSeconds, .hopHeight = 0.25F, .hopsPerSecond = 3.4F});
}

void celebrations(Node& root, ControllerCalcio& match, std::array<Ref<Node>, 2> nets) {
    Celebration& show = *root.child("Celebration").add<Celebration>();
    show.match = match;
    for (const Giocatore scorer : kSides) {
        const std::size_t index = IsRosso(scorer) ? 0 : 1;
        // The net of the side that let the goal in.
        Node& net = *nets.at(1 - index);
        show.nets.at(index) = net;
        show.confetti.at(index) = particles(net.child("Confetti").at({0, -0.8F}), Order::kAbove + 5,
                                            confettiOf(scorer, {0.7F, 1.2F}, {6, 20}, {0.3F, 0.5F}));
    }
}

}  // namespace brenvale::football
