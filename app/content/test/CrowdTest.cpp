/*
 * Tests the crowd: where fans look, how they take a change of score, which dice they use and where
 * they sit. The fixture's match has scores that a test can write directly, and seat() builds one
 * fan for either side, each with a Watcher that records the last mood it was shown. Tests then
 * change the score, run frames and read the watchers and bodies back by side.
 */
#include <algorithm>

#include "app/content/kit/Crowd.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

/// A match whose scores the test writes itself, with no countdown.
struct Match : ControllerLivello {
    void Avvio() override {}
};

/// Remembers what the crowd last told it.
struct Watcher : Spectator {
    Mood shown{};

    void show(const Mood& mood) override { shown = mood; }
};

struct Crowds : WorldTest {
    Node& root = makeNode("Root");
    Match& match = *root.add<Match>();
    Ref<Node> ball = root.child("Ball").at({1, 0});
    /// Red's watcher, then blue's.
    std::vector<Ref<Watcher>> watchers;
    // Filled together with the watchers, so one index means the same fan in both.
    std::vector<Ref<Node>> bodies;

    // A single seat yields two fans, red's there and blue's opposite. One frame is run so that the
    // watchers have been shown a mood before a test reads them.
    void seat(Node& hall, const CrowdTuning& tuning = {}) {
        const std::vector<Seat> seats{{{0, -5}}};
        crowd(
            hall, match, seats,
            [this](CrowdFan& fan) {
                Watcher& watcher = *fan.body.add<Watcher>();
                watcher.ball = ball;
                watchers.emplace_back(watcher);
                bodies.emplace_back(fan.body);
            },
            tuning);
        runFrames();
    }

    // The side serves as an index, which holds as long as red's fan is dressed before blue's and
    // there is a single seat.
    Vec2 joyAndGloom(Giocatore side) const {
        const Spectator::Mood& mood = watchers.at(static_cast<std::size_t>(side))->shown;
        return {mood.joy, mood.gloom};
    }
    /// How far the fan stands above its seat.
    float lift(Giocatore side) const {
        // The hop is read from the body's parent, in local coordinates. Blue's fan is turned half
        // round, yet its hop also counts as a positive y.
        const Node& body = *bodies.at(static_cast<std::size_t>(side));
        return body.parent()->localPosition().y;
    }
};

TEST_F(Crowds, WatchTheBallFromTheirOwnSeats) {
    seat(root);
    // Red sits below the middle; blue's seat is turned half round, above it.
    EXPECT_TRUE(isNear(Vec3(watchers[0]->shown.toBall), Vec3{1, 5, 0}, 0.01F));
    // From blue's seat at (0, 5) the ball at (1, 0) lies at (1, -5), which half a turn makes (-1,
    // 5).
    EXPECT_TRUE(isNear(Vec3(watchers[1]->shown.toBall), Vec3{-1, 5, 0}, 0.01F));
}

TEST_F(Crowds, AreGladForTheSideThatScoredAndGlumForTheOtherForAWhile) {
    struct Case {
        const char* name;
        int redsChange;
        Giocatore glad;
    };
    const Case cases[] = {{"a point", 1, Giocatore::ROSSO}, {"a life lost", -1, Giocatore::BLU}};
    for (const Case& c : cases) {
        // The fans of the case before are gone by now, and the new ones must start again at index
        // 0.
        watchers.clear();
        bodies.clear();
        Node& hall = root.child(c.name);
        match.inizializzato = false;
        // What the match sets up before play opens is nobody's point.
        match.punteggioRosso = match.punteggioBlu = 3;
        seat(hall, {.moodSeconds = 1, .hopHeight = 0.5F});
        runFrames(30);
        EXPECT_EQ(joyAndGloom(Giocatore::ROSSO), Vec2::zero()) << c.name;

        match.inizializzato = true;
        // The second case takes red from 3 to 2, and a point lost by one side must please the
        // other.
        match.punteggioRosso += c.redsChange;
        runFrames(20);
        const Giocatore glum = Inverso(c.glad);
        EXPECT_EQ(joyAndGloom(c.glad), Vec2(1, 0)) << c.name;
        EXPECT_EQ(joyAndGloom(glum), Vec2(0, 1)) << c.name;
        float highest = 0;
        // A hop rises and falls, so a single frame might catch the fan low. The highest of 20
        // frames is compared instead, while the glum fan must stay down in all of them.
        for (int frame = 0; frame < 20; ++frame, runFrames()) {
            highest = std::max(highest, lift(c.glad));
            EXPECT_EQ(lift(glum), 0) << c.name;
        }
        EXPECT_GT(highest, 0.3F) << c.name;

        // This makes 70 frames since the score changed, by which time the mood of one second must
        // have worn off and the fan be back on its seat.
        runFrames(30);
        EXPECT_EQ(joyAndGloom(c.glad), Vec2::zero()) << c.name;
        EXPECT_EQ(lift(c.glad), 0) << c.name;
        // The old crowd must be gone before the next case, or it would react to the same match.
        hall.destroy();
        runFrames();
    }
}

TEST_F(Crowds, IdleAndDressOnTheirOwnDiceAndLeaveTheMatchsAlone) {
    // Seeds the shared dice with a known value. If the crowd drew from them even once, their next
    // bits would differ from those of the fresh stream with the same seed below.
    Random::seed(5);
    const std::vector<Seat> seats = seatsAlong({-4, -8}, {4, -8}, 5);
    std::vector<float> drawn;
    crowd(root, match, seats, [&drawn](CrowdFan& fan) { drawn.push_back(fan.random.value()); },
          {.leanDegrees = 4, .bobHeight = 0.2F, .cycleSpread = 0.5F});
    runSeconds(2);

    RandomStream untouched(5);
    EXPECT_EQ(Random::stream().nextBits(), untouched.nextBits());
    // Both sides fill the five seats, so the dressing callback runs ten times.
    EXPECT_EQ(drawn.size(), 2 * seats.size());
    EXPECT_NE(drawn.front(), drawn.back());
}

TEST_F(Crowds, SitAlongALineOrAroundTheMiddleFacingIt) {
    // Three seats from -2 to 2 stand 2 apart, at -2, 0 and 2. A lone seat has no spacing to work
    // with and goes halfway, not to the start.
    const std::vector<Seat> line = seatsAlong({-2, -6}, {2, -6}, 3);
    ASSERT_EQ(line.size(), 3U);
    EXPECT_TRUE(isNear(Vec3(line[1].place), Vec3{0, -6, 0}));
    EXPECT_TRUE(isNear(Vec3(line[2].place), Vec3{2, -6, 0}));
    EXPECT_TRUE(isNear(Vec3(seatsAlong({-2, -6}, {2, -6}, 1)[0].place), Vec3{0, -6, 0}));

    // Two seats from -90 to 0 degrees take both ends of the arc. The turn is the angle plus 90, so
    // they are turned by 0 and 90 degrees.
    const std::vector<Seat> ring = seatsAround({}, 10, -90, 0, 2);
    // Below the middle a fan sits upright; on the right it leans its head to the left, towards the middle.
    EXPECT_TRUE(isNear(Vec3(ring[0].place), Vec3{0, -10, 0}));
    EXPECT_NEAR(ring[0].turn, 0, 1e-4F);
    EXPECT_TRUE(isNear(Vec3(ring[1].place), Vec3{10, 0, 0}));
    EXPECT_NEAR(ring[1].turn, 90, 1e-4F);
}

}  // namespace
}  // namespace brenvale
