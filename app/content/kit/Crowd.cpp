/*
 * Builds a crowd in two stands, one for each side, then animates it from the match's scores.
 * crowd() makes the nodes, lets the dressing fill them and gives the fans either one shared idle
 * clip or one each. In play, notice() turns a change of score into a mood with a time limit, and
 * show() applies that mood to each fan. The idle moves the body node and the mood moves the cheer
 * node above it, so the two add up without overwriting each other.
 */
#include "app/content/kit/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/content/kit/loops.h"
#include "app/content/kit/sides.h"

namespace brenvale {
namespace {

/// The end of a mood, over which it fades.
constexpr float kFadeSeconds = 0.25F;
/// Of the eyes' height, while they are shut.
constexpr float kShutEyes = 0.15F;
/// The most by which a fan's clock is ahead of the match's.
constexpr float kLongestPhaseSeconds = 10;

// A lone seat lies in the middle, which also avoids dividing by zero; five seats lie at 0, 0.25,
// 0.5, 0.75 and 1.
float along(int index, int count) {
    return count == 1 ? 0.5F : static_cast<float>(index) / static_cast<float>(count - 1);
}

/// Adds to `clip` the lean and the bob of one fan, over the clip's length.
void idleOf(Clip& clip, Node& body, const CrowdTuning& tuning, float leanWay) {
    const float length = clip.length();
    if (tuning.leanDegrees != 0) {
        const float lean = leanWay * tuning.leanDegrees;
        // Ends on the pose it starts from, so the loop has no jump.
        clip.turn(body, {{0, lean}, {length / 2, -lean}, {length, lean}});
    }
    if (tuning.bobHeight != 0 && tuning.bobsPerCycle > 0) {
        const float bob = length / static_cast<float>(tuning.bobsPerCycle);
        const Vec3 top = Vec3::up() * tuning.bobHeight;
        Clip::Keys<Vec3> keys;
        // Two bobs in a cycle of 2 seconds are down at 0, 1 and 2 and up at 0.5 and 1.5.
        for (int i = 0; i < tuning.bobsPerCycle; ++i) {
            const float start = static_cast<float>(i) * bob;
            keys.push_back({start, {}});
            keys.push_back({start + bob / 2, top});
        }
        keys.push_back({length, {}});
        clip.move(body, keys);
    }
}

}  // namespace

std::vector<Seat> seatsAlong(Vec2 from, Vec2 to, int count, int row, float turn) {
    std::vector<Seat> seats;
    seats.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) seats.push_back({lerp(from, to, along(i, count)), turn, row});
    return seats;
}

std::vector<Seat> seatsAround(Vec2 centre, float radius, float fromDegrees, float toDegrees, int count,
                              int row) {
    std::vector<Seat> seats;
    seats.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Both ends take a seat, so an arc from 0 to 360 degrees would put the first and last fans
        // on the same spot.
        const float degrees = std::lerp(fromDegrees, toDegrees, along(i, count));
        // Upright is a face to the middle for the seat straight below it.
        seats.push_back({centre + rotated({radius, 0}, degrees), degrees + 90, row});
    }
    return seats;
}

Crowd& crowd(Node& parent, ControllerLivello& match, std::span<const Seat> seats,
             const std::function<void(CrowdFan&)>& dress, const CrowdTuning& tuning) {
    Node& root = parent.child("Crowd");
    Crowd& crowd = *root.add<Crowd>(match, tuning);
    const bool inStep = tuning.cycleSpread == 0;
    Clip together("Idle", tuning.cycleSeconds);
    std::size_t number = 0;
    for (const Giocatore side : kSides) {
        Node& stand = root.child("Stand").turned(uprightFor(side));
        for (const Seat& seat : seats) {
            Node& place = stand.child("Seat").at(seat.place).turned(seat.turn);
            Node& cheer = place.child("Cheer");
            Node& body = cheer.child("Body");
            CrowdFan fan{.place = place,
                         .body = body,
                         .side = side,
                         .seat = seat,
                         .number = number,
                         .random = crowd.random_};
            // Runs before the member is built, since it may set the eyes and add the Spectator
            // that the search below looks for. It can draw from the shared stream, so a draw added
            // in a dressing shifts the phases and cycles that follow.
            dress(fan);

            const float leanWay = number % 2 == 0 ? 1.F : -1.F;
            Crowd::Member member{.seat = place,
                                 .cheer = cheer,
                                 .eyes = fan.eyes,
                                 .spectator = place.getBelow<Spectator>(Search::IncludeInactive),
                                 .side = side,
                                 .phase = crowd.random_.range(0.F, kLongestPhaseSeconds)};
            if (inStep) {
                idleOf(together, body, tuning, leanWay);
            } else {
                const float spread = 1 + tuning.cycleSpread * crowd.random_.value();
                Clip own("Idle", tuning.cycleSeconds * spread);
                idleOf(own, body, tuning, leanWay);
                if (!own.tracks().empty()) member.idle = loop(body, std::move(own));
            }
            crowd.members_.push_back(member);
            ++number;
        }
    }
    // The shared clip holds the tracks of both stands, so it can only start once every fan has
    // added its own.
    if (inStep && !together.tracks().empty()) crowd.inStep_ = loop(root, std::move(together));
    return crowd;
}

void Crowd::keepTime(float seconds, float speed) {
    if (!inStep_) return;
    inStep_->setSpeed(speed);
    // Five seconds into the song, a clip of 2 seconds has played 2.5 times and is set to 0.5.
    inStep_->setNormalizedTime({}, repeat(seconds / inStep_->length(), 1));
}

void Crowd::onFirstFrame() {
    // Out of step from the start, so that no two fans begin their idle together.
    for (const Member& member : members_) {
        if (member.idle) member.idle->setNormalizedTime({}, repeat(member.phase / member.idle->length(), 1));
    }
}

void Crowd::onLateFrame() {
    for (const Giocatore side : kSides) notice(side);
    secondsLeft_ = moveTowards(secondsLeft_, 0, Time::delta());
    // The mood holds in full until its last 0.25 seconds; with 0.1 left the strength is 0.4.
    const float strength = clamp01(secondsLeft_ / kFadeSeconds);
    for (const Member& member : members_) {
        const bool glad = member.side == glad_;
        show(member, glad ? strength : 0, glad ? 0 : strength);
    }
}

void Crowd::notice(Giocatore side) {
    const int gained = scores_.at(static_cast<std::size_t>(side)).gained(*match_, side);
    // The scores that the match sets up before play opens are nobody's points.
    if (gained == 0 || !match_->inizializzato || tuning_.moodSeconds <= 0) return;
    // A later change of score replaces the running mood and its time, even if the other side was
    // glad.
    glad_ = gained > 0 ? side : Inverso(side);
    secondsLeft_ = tuning_.moodSeconds;
}

void Crowd::show(const Member& member, float joy, float gloom) const {
    const float clock = static_cast<float>(Time::now()) + member.phase;
    // The absolute sine touches down once per hop, so 3 hops a second take a third of a second
    // each.
    const float hop = std::abs(std::sin(std::numbers::pi_v<float> * tuning_.hopsPerSecond * clock));
    // At full gloom a slump of 0.08 makes the fan 1.08 wide and 0.92 tall.
    const float sink = tuning_.slump * gloom;
    member.cheer->at(Vec3::up() * (tuning_.hopHeight * joy * hop)).scaled({1 + sink, 1 - sink, 1});
    if (member.eyes) member.eyes->scaled({1, isBlinking(clock, tuning_.blinkSeconds) ? kShutEyes : 1, 1});
    if (!member.spectator) return;
    const Vec2 toBall =
        member.spectator->ball ? member.seat->toLocal(member.spectator->ball->position()).xy() : Vec2{};
    member.spectator->show({.clock = clock, .joy = joy, .gloom = gloom, .toBall = toBall});
}

}  // namespace brenvale
