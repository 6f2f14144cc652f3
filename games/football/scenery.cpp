#include <array>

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
/// World units between seats.
constexpr float kSeatSpacing = 1.4F;
/// Where the stands begin, beyond the grass round the boards, and how far they reach: only a wide screen
/// shows the stands beside the pitch, and only a tall one those behind the goals.
constexpr float kSideStand = 12.2F;
constexpr float kSideStandReach = 20.6F;
constexpr float kEndStand = 21.5F;
constexpr float kEndStandReach = 11.4F;
constexpr int kRows = 3;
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

/// About half the seats are taken: a seat's number says whether it is.
bool isTaken(std::size_t seat) {
    return seat % 3 != 1 && seat % 5 != 3;
}

/// Red's half of the stands: its end, and the near half of each side. Blue's is the same turned round.
std::vector<Seat> redsSeats() {
    std::vector<Seat> all;
    for (int row = 0; row < kRows; ++row) {
        const float out = static_cast<float>(row) * kSeatSpacing;
        for (float y = -kSideStandReach; y < 0; y += kSeatSpacing) {
            all.push_back({{-kSideStand - out, y}, -90, row});
            all.push_back({{kSideStand + out, y}, 90, row});
        }
        for (float x = -kEndStandReach; x <= kEndStandReach; x += kSeatSpacing)
            all.push_back({{x, -kEndStand - out}, 0, row});
    }
    return all;
}

}  // namespace

void scenery(Node& root, ControllerCalcio& match, Node& ball) {
    backdrop(root, art::terrace, kField);
    Node& stands = root.child("Stands");
    stands.add<AudioPlayer>(sound::crowd)->setLoop(true).setVolume(kMurmur).setPlayOnEnable(true);
    const std::vector<Seat> all = redsSeats();
    std::vector<Seat> taken;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const Giocatore side : kSides) {
            picture(stands, art::seat, kFanOrder - 1, forSide(side, all[i].place))
                ->node()
                .turned(all[i].turn + uprightFor(side));
        }
        if (isTaken(i)) taken.push_back(all[i]);
    }
    crowd(stands, match, taken, [&ball](CrowdFan& seat) { dress(seat, ball); },
          {.leanDegrees = 3,
           .cycleSeconds = 2.6F,
           .cycleSpread = 0.4F,
           .moodSeconds = kMoodSeconds,
           .hopHeight = 0.25F,
           .hopsPerSecond = 3.4F});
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
