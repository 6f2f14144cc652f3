#include <array>
#include <vector>

#include "app/content/Palette.h"
#include "app/content/kit/Crowd.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/swords/Content.h"
#include "games/swords/Pupil.h"
#include "games/swords/layout.h"
#include "games/swords/parts.h"

namespace brenvale::swords {
namespace {

/// World units from the middle to the inner edge of the wooden floor at each end.
constexpr float kEndFloor = 17.6F;
/// The rack under a waiting sword: its middle in the sword's space, and the lean of a waiting sword.
constexpr Vec2 kRackCentre{0, 2.1F};
constexpr float kRestLean = -12;

constexpr int kPupilOrder = Order::kGround + 10;
/// Red's pupils, kneeling by the mats and facing them; blue's are opposite. The inner rows show on every
/// screen, clear of the targets and of the scores in the middle of the edges; the outer ones only where the
/// screen is wider than 9:16.
constexpr std::array<Vec2, 7> kPupils{
    {{7.7F, -5.2F}, {7.7F, -9}, {7.7F, -12.8F}, {12, -3.6F}, {12, -7.6F}, {12, -11.6F}, {12, -15.6F}}};
/// How much bigger or smaller a pupil may be than its picture.
constexpr float kPupilSizes = 0.05F;
constexpr std::array kGis{Palette::kCream, Palette::kSun,  Palette::kCream, Palette::kLeaf,
                          Palette::kCream, Palette::kPlum, Palette::kWood};
constexpr std::array kCushions{Color::hex(0x7E8F5E), Palette::kPlum, Palette::kWood};
/// In the head's own space, face up, world units: the eyes.
constexpr Vec2 kEyes{0, 0.26F};
constexpr CrowdTuning kPupilsTuning{.leanDegrees = 4,
                                    .cycleSeconds = 2.4F,
                                    .cycleSpread = 0.3F,
                                    .moodSeconds = 1.6F,
                                    .hopHeight = 0,
                                    .slump = 0};

/// Red's seats on both sides of the mats, each turned to face them.
std::vector<Seat> seats() {
    std::vector<Seat> seats;
    for (const Vec2 place : kPupils) {
        for (const float way : {-1.F, 1.F}) seats.push_back({{way * place.x, place.y}, way * 90});
    }
    return seats;
}

void dress(CrowdFan& seat) {
    const std::size_t number = seat.number;
    picture(seat.place, art::zabuton, kPupilOrder)->setColor(kCushions[number % kCushions.size()]);
    Node& sized = seat.body.child("Pupil").scaled(1 + seat.random.range(-kPupilSizes, kPupilSizes));
    Node& body = picture(sized, art::pupil, kPupilOrder + 1)->setColor(kGis[number % kGis.size()]).node();
    Pupil& pupil = *body.add<Pupil>();
    pupil.body = body;
    pupil.head = picture(body, art::pupilHead, kPupilOrder + 3, Pupil::kHead)->node();
    seat.eyes = picture(*pupil.head, art::pupilEyes, kPupilOrder + 4, kEyes)->node();
    const Vec2 fist = Pupil::kFistResting;
    pupil.rightFist = picture(body, art::fist, kPupilOrder + 2, fist)->node();
    pupil.leftFist = picture(body, art::fist, kPupilOrder + 2, {-fist.x, fist.y})->node();
}

}  // namespace

void scenery(Node& root, ControllerLivello& match) {
    backdrop(root, art::tatami, kField);
    const Vec2 view = widestView(kField);
    picture(root, art::midline, Order::kGround)->setTiled({view.x, 0.6F});
    const float depth = view.y / 2 - kEndFloor;
    for (const Giocatore end : kSides) {
        Node& floor = picture(root, art::planks, Order::kGround + 1,
                              Vec3(forSide(end, {0, -(kEndFloor + depth / 2)}), 0))
                          ->setTiled({view.x, depth})
                          .node();
        floor.turned(uprightFor(end));
        // Each side's rack, in its colour, lying under the sword that waits on it.
        const float lean = uprightFor(end) + kRestLean;
        const Vec2 rest = forSide(end, {0, -kRestY});
        picture(root, bySide(end, art::rackRed, art::rackBlue), Order::kGround + 2,
                Vec3(rest + rotated(kRackCentre, lean), 0))
            ->node()
            .turned(lean);
    }
    crowd(root, match, seats(), dress, kPupilsTuning);
}

}  // namespace brenvale::swords
