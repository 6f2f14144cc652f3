#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "app/content/kit/ScoreWatch.h"
#include "app/content/kit/Spectator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"

namespace brenvale {

/// A place in a crowd, given as in red's stand. Blue's stand is the same turned half round, so every fan sits
/// upright for the side it cheers for.
struct Seat {
    Vec2 place;
    /// Degrees about z, anticlockwise; 0 reads upright from the side's own end.
    float turn = 0;
    /// Counted from the front, for a dressing that shades or orders the rows.
    int row = 0;
};

/// `count` seats evenly from `from` to `to`, both ends included; one sits in the middle.
std::vector<Seat> seatsAlong(Vec2 from, Vec2 to, int count, int row = 0, float turn = 0);

/// `count` seats on an arc of `radius` world units round `centre`, from `fromDegrees` to `toDegrees`
/// (anticlockwise from +x), each with its back to the outside and its face to the middle.
std::vector<Seat> seatsAround(Vec2 centre, float radius, float fromDegrees, float toDegrees, int count,
                              int row = 0);

/// How a crowd idles and how it takes a point. All seconds are the match's, so a paused match stills it.
struct CrowdTuning {
    // The idle, a looping clip of a lean and a bob.
    /// Degrees that a fan leans either way, out and back once a cycle; neighbours lean opposite ways.
    float leanDegrees = 0;
    /// World units that a fan bobs up in its seat; 0 for none.
    float bobHeight = 0;
    /// Bobs in one cycle; more is a quicker bob.
    int bobsPerCycle = 1;
    /// Seconds of one cycle; more is a lazier crowd.
    float cycleSeconds = 2;
    /// How much longer than `cycleSeconds` a fan's own cycle may be, as a fraction; more scatters the crowd.
    /// At 0 the crowd moves in step on one clip, which `Crowd::keepTime` can hold to a beat.
    float cycleSpread = 0;
    /// Seconds between blinks, for the fans whose dressing names their eyes; more is a calmer stare.
    float blinkSeconds = 3.3F;

    // Taking sides.
    /// Seconds that a fan stays glad or glum after a point; 0 makes a crowd that takes no side.
    float moodSeconds = 1.5F;
    /// World units that a glad fan hops up.
    float hopHeight = 0.4F;
    /// Hops a second while glad; more is a more excited crowd.
    float hopsPerSecond = 3;
    /// How far a glum fan sinks into its seat, as a fraction of its height; more is a sadder crowd.
    float slump = 0.08F;

    /// Starts the crowd's own random stream, from which its dressing and its idle draw.
    std::uint64_t seed = 1;
};

/// What the function that dresses a seat is given.
struct CrowdFan {
    /// The seat's own node, which keeps still: for what the fan sits on.
    Node& place;
    /// Its pictures go below this node, which the crowd's idle moves; a node above it hops and slumps.
    Node& body;
    /// The side that it cheers for, whose stand it sits in.
    Giocatore side;
    const Seat& seat;
    /// Counts through the whole crowd from 0, red's stand first.
    std::size_t number;
    /// The crowd's own stream: the looks never touch the match's dice.
    RandomStream& random;
    /// Set by the dressing to have the crowd shut these eyes now and then.
    Ref<Node> eyes;
};

/// Fans in both stands that idle, and are glad for a while after their side's point and glum after the
/// other's. It learns of points from the match's scores: a rise is a point for that side, and a fall (a life
/// or health lost) one for its rival. A fan with a `Spectator` below its seat is also told
/// its mood, to show in a way of its own.
class Crowd : public Component {
public:
    Crowd(ControllerLivello& match, const CrowdTuning& tuning) : match_(match), tuning_(tuning) {}

    /// Holds a crowd that moves in step to a song: `seconds` into it, playing at `speed` times its tempo.
    /// The idle's cycle should be a whole number of the song's beats.
    void keepTime(float seconds, float speed);

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    friend Crowd& crowd(Node&, ControllerLivello&, std::span<const Seat>,
                        const std::function<void(CrowdFan&)>&, const CrowdTuning&);

    struct Member {
        Ref<Node> seat;
        /// What hops and slumps.
        Ref<Node> cheer;
        Ref<Node> eyes;
        Ref<Spectator> spectator;
        Ref<ClipPlayer> idle;
        Giocatore side;
        /// Seconds by which its clock is ahead of the match's.
        float phase;
    };

    void notice(Giocatore side);
    void show(const Member& member, float joy, float gloom) const;

    Ref<ControllerLivello> match_;
    CrowdTuning tuning_;
    RandomStream random_{tuning_.seed};
    std::vector<Member> members_;
    Ref<ClipPlayer> inStep_;
    std::array<ScoreWatch, 2> scores_;
    float secondsLeft_ = 0;
    Giocatore glad_ = Giocatore::ROSSO;
};

/// Seats a crowd under `parent`, in both stands, and has `dress` give each fan its pictures. The match is the
/// one whose points it takes to heart.
///
///     crowd(root, match, seatsAlong({-6, -12}, {6, -12}, 7), [](CrowdFan& fan) {
///         picture(fan.body, art::fan, Order::kGround, {}); }, {.leanDegrees = 4, .cycleSpread = 0.4F});
Crowd& crowd(Node& parent, ControllerLivello& match, std::span<const Seat> seats,
             const std::function<void(CrowdFan&)>& dress, const CrowdTuning& tuning = {});

}  // namespace brenvale
