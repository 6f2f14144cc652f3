/*
 * Lays out the hall around the play: camera, tiled floor, mirror ball, lanes, footlights and
 * crowd. What must change during a match is handed over as it is built: the group of lit tiles
 * goes to the controller, and the crowd goes to the metronome, which keeps it in time. The two
 * ends share one layout, made for red and turned for each side.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/content/kit/Crowd.h"
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/dance/Content.h"
#include "games/dance/layout.h"
#include "games/dance/parts.h"

namespace brenvale::dance {

namespace {

constexpr Color kDark = Color::hex(0x2E2650);
constexpr std::array kLights{Color::hex(0xFFE680), Color::hex(0xFF8FE0), Color::hex(0x6FFFD0),
                             Color::hex(0xDDB8FF)};
constexpr float kTile = 1.6F;
constexpr int kTilesFromMiddle = 6;
constexpr float kFloorEdge = kTile * kTilesFromMiddle;
constexpr int kCrowdOrder = Order::kPiece + 10;

template <class T, std::size_t kCount>
const T& inTurn(const std::array<T, kCount>& choices, int turn) {
    return choices[static_cast<std::size_t>(std::abs(turn)) % kCount];
}

/// Every other tile lights up, save where a lane runs: the notes must stand out.
Ref<SpriteGroup> litTiles(Node& root) {
    Node& node = root.child("Lit tiles");
    for (int row = -kTilesFromMiddle; row < kTilesFromMiddle; ++row) {
        for (int column = -kTilesFromMiddle; column < kTilesFromMiddle; ++column) {
            const Vec2 place =
                Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} * kTile;
            // Tile centres lie 0.8, 2.4, 4.0 and so on from the middle, so only the columns at 4.0
            // come within 0.8 of a lane at 3.6 and stay dark. The remainder of a negative odd sum
            // is -1, hence the comparison with 0 and not with 1.
            if ((row + column) % 2 != 0 || std::abs(std::abs(place.x) - kLaneX) < kTile / 2) continue;
            // The 20 keeps the turn positive: at row and column -6 it is 20 - 6 - 6 = 8. Below
            // zero, the abs in inTurn would mirror the run of colours.
            picture(node, art::litTile, Order::kBackdrop + 1, place)
                ->setColor(inTurn(kLights, 20 + row + (row + column) / 2));
        }
    }
    return node.add<SpriteGroup>();
}

void mirrorBall(Node& root) {
    constexpr int kSpots = 16;
    constexpr float kGoldenAngle = 2.4F;
    constexpr float kTurnSeconds = 18;
    Node& spots = root.child("Spots");
    for (int i = 0; i < kSpots; ++i) {
        const auto turn = static_cast<float>(i);
        // Each spot sits 2.4 radians, about 137.5 degrees, round from the last and 0.45 further
        // out, from 2.4 to 9.15. The spots therefore spread in a spiral and do not line up in
        // spokes.
        const Vec2 place =
            Vec2{std::cos(turn * kGoldenAngle), std::sin(turn * kGoldenAngle)} * (2.4F + 0.45F * turn);
        picture(spots, art::spot, Order::kGround - 1, place);
    }
    Node& ball = picture(root, art::mirrorBall)->node();
    particles(ball, Order::kPiece + 1,
              {.sprite = art::sparkle,
               .rate = 7,
               .loops = true,
               .playsOnEnable = true,
               .speed = 0,
               .size = {0.6F, 1.1F},
               .spin = {-60, 60},
               .radius = 1.2F,
               .endScale = 0.2F});
    // The easing is linear because 360 degrees looks the same as 0: with an even speed the loop
    // has no visible seam.
    loop(spots, Clip("Turn", kTurnSeconds).turn(spots, {{0, 0}, {kTurnSeconds, 360}}, Ease::Linear));
}

/// One of the crowd. The rows fade into the dark, so that they do not draw the eye from the notes.
void fan(CrowdFan& fan) {
    const std::array looks{art::fanCat, art::fanFrog, art::fanRabbit, art::fanBear};
    constexpr std::array kShades{Color::white(), Color::hex(0xA094C8), Color::hex(0x766AA4),
                                 Color::hex(0x605490)};
    // The order grows with the row, so a row nearer the end of the hall is drawn over the one
    // before it.
    picture(fan.body, inTurn(looks, static_cast<int>(fan.number)), kCrowdOrder + 1 + fan.seat.row)
        ->setColor(inTurn(kShades, fan.seat.row));
}

/// One end of the hall, laid out for red: the crowd behind the footlights, in rows that stagger, and along
/// the floor.
std::vector<Seat> audience() {
    constexpr int kRows = 4;
    constexpr int kSeatsFromMiddle = 4;
    constexpr Vec2 kSeat{1.75F, 1.35F};
    constexpr float kFrontRow = -10.6F;
    std::vector<Seat> seats;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 has 9 seats, reaching 7 units to each side. Odd rows have 8, from -3.5 to 3.5 seat
        // widths, which puts them in the gaps, and row 2 has 7. The count is the span in seat
        // widths plus one, so the two must change together to keep the spacing at 1.75.
        const int fromMiddle = row == 0 ? kSeatsFromMiddle : kSeatsFromMiddle - 1;
        const float stagger = static_cast<float>(row % 2) / 2;
        const float y = kFrontRow - static_cast<float>(row) * kSeat.y;
        std::ranges::copy(seatsAlong({(static_cast<float>(-fromMiddle) - stagger) * kSeat.x, y},
                                     {(static_cast<float>(fromMiddle + row % 2) - stagger) * kSeat.x, y},
                                     2 * fromMiddle + 1 + row % 2, row),
                          std::back_inserter(seats));
    }
    for (int seat = 0; seat < 6; ++seat) {
        const int pair = seat / 2;
        // Three pairs, at y -3.1, -5.5 and -7.9. At 7.4 from the middle they stand beyond the
        // field's half width of about 6.19, clear of the lanes and pads.
        seats.push_back({{seat % 2 == 0 ? -7.4F : 7.4F, -3.1F - 2.4F * static_cast<float>(pair)}});
    }
    return seats;
}

}  // namespace

void scenery(Node& root, ControllerDiscoDance& match, Metronome& metronome) {
    camera2D(root, kField, kDark);
    picture(root, art::floor, Order::kBackdrop)->setTiled({2 * kFloorEdge, 2 * kFloorEdge});
    match.pavimento = litTiles(root);
    mirrorBall(root);

    for (const Giocatore side : kSides) {
        // What hangs from this node is placed as red sees it, and the turn carries it to the
        // side's own end.
        Node& end = root.child("End").turned(uprightFor(side));
        for (const float x : {-kLaneX, kLaneX})
            picture(end, bySide(side, art::laneRed, art::laneBlue), Order::kGround, {x, 0});
        picture(end, art::footlights, kCrowdOrder, {0, -kFloorEdge});
    }
    // Everyone bops in step to the song; a note is nobody's point.
    metronome.crowd = crowd(root, match, audience(), fan,
                            {.leanDegrees = 8,
                             .bobHeight = 0.18F,
                             .bobsPerCycle = 2,
                             .cycleSeconds = 2 * kBeat,
                             .moodSeconds = 0});
}

}  // namespace brenvale::dance
