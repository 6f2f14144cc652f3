/*
 * Runs the racing game in a test world and checks laps, the win, the computer's car and the road's
 * contacts. Each test calls start(entry()) first and then reads its results from match() and the
 * two cars. Cars are mostly moved by setting their position, which fixes the order of the
 * contacts. To begin partway round, a test writes the last checkpoint or waypoint straight into
 * the car. Where nobody may steer meanwhile, canTap is switched off before the cars are moved.
 */
#include <algorithm>
#include <vector>

#include "app/shell/Controller.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/World.h"
#include "games/racing/CheckpointMacchinina.h"
#include "games/racing/ControllerMacchinine.h"
#include "games/racing/Macchinina.h"
#include "games/racing/WaypointMacchinina.h"
#include "games/racing/entry.h"
#include "games/racing/layout.h"
#include "games/racing/trackLine.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::racing {
namespace {

constexpr double kStep = 1.0 / 60;

struct Racing : GameTest<ControllerMacchinine> {
    static Macchinina& red() { return *match().macchininaRossa; }
    static Macchinina& blue() { return *match().macchininaBlu; }

    // Looks the checkpoint up in the running world, so the tests follow it wherever the tree puts
    // it. An unknown number fails the test but still returns a point, so the run goes on.
    static Vec2 gate(int number) {
        for (const Ref<CheckpointMacchinina>& checkpoint : world().findAll<CheckpointMacchinina>()) {
            if (checkpoint->numeroCheckPoint == number) return checkpoint->node().position().xy();
        }
        ADD_FAILURE() << "no checkpoint " << number;
        return {};
    }

    // Returns an empty Ref, without failing the test, when no waypoint has the number. The callers
    // use the result at once, so they must ask for a number that exists.
    static Ref<WaypointMacchinina> waypoint(int number) {
        for (const Ref<WaypointMacchinina>& found : world().findAll<WaypointMacchinina>()) {
            if (found->numeroWaypoint == number) return found;
        }
        return {};
    }

    /// Puts the car there, at rest, and lets the physics see it.
    void place(Macchinina& car, Vec2 where) {
        car.myRigid->setPosition(where);
        // Speed left over from before would carry the car off the spot during the wait.
        car.myRigid->setVelocity({});
        wait(2 * kStep);
    }

    // The car jumps from gate to gate and is never set down between them, so the list alone
    // decides which checkpoints it meets.
    void drive(Macchinina& car, const std::vector<int>& gates) {
        for (const int number : gates) place(car, gate(number));
    }
};

TEST_F(Racing, ALapNeedsEveryCheckpointInOrderAndThenTheFinishLine) {
    struct Case {
        const char* what;
        std::vector<int> gates;
        int laps;
    };
    // The expected laps follow one rule: a gate counts only in its turn. Backwards, 3 and 2 come
    // too early, 1 counts, and 0 then comes before 2 and 3, so there is no lap.
    for (const Case& run : std::vector<Case>{
             {"in order", {1, 2, 3, 0}, 1},
             {"a short cut past the last checkpoint", {1, 2, 0}, 0},
             {"backwards", {3, 2, 1, 0}, 0},
             {"one checkpoint twice", {1, 1, 2, 3, 3, 0}, 1},
             {"one out of order, then the rest in order", {1, 3, 2, 3, 0}, 1},
             {"two laps", {1, 2, 3, 0, 1, 2, 3, 0}, 2},
         }) {
        start(entry());
        // On the match this is how many checkpoints there are, as in kCheckpointSamples; on a
        // checkpoint the same name is its own number, 0 to 3.
        EXPECT_EQ(match().numeroCheckPoint, 4);
        // Red is moved out of the way first, so that it drives onto checkpoint 0 from off it.
        place(red(), gate(2));
        // Set after the move, so that whatever gate 2 recorded is overwritten and the run begins
        // as if the car had just crossed the finish line.
        red().ultimoCheckPointToccato = 0;
        drive(red(), run.gates);
        EXPECT_EQ(match().punteggioRosso, run.laps) << run.what;
        EXPECT_EQ(scoreOnDisplay(), (std::array{run.laps, 0})) << run.what;
        EXPECT_EQ(match().punteggioBlu, 0) << run.what;
    }
}

TEST_F(Racing, TwoCarsThatFinishInOneStepWinOnceAndStopWhereTheyAre) {
    start(entry());
    for (Macchinina* car : {&red(), &blue()}) {
        place(*car, gate(2));
        car->ultimoCheckPointToccato = 3;
    }
    // With 6 laps to win, both stand at 5, and checkpoint 3 is their last, so the finish line is
    // all that either still needs.
    match().punteggioRosso = match().punteggioBlu = match().punteggioPerVincere - 1;
    const Vec2 across = rotated(lineDirection(kCheckpointSamples[0]), 90);
    // Both positions are set directly, because place() waits and would let red finish first. At
    // 0.6 either side of the line the cars' middles are 1.2 apart, more than a car's width of
    // 0.62.
    red().myRigid->setPosition(gate(0) - across * 0.6F);
    blue().myRigid->setPosition(gate(0) + across * 0.6F);
    wait(kStep);

    const Controller& shell = *match().controller;
    EXPECT_EQ(shell.vittorieTotali(), 1);
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().canTap);
    for (const Macchinina* car : {&red(), &blue()}) {
        EXPECT_TRUE(car->myRigid->isKinematic());
        EXPECT_EQ(car->myRigid->velocity(), Vec2::zero());
    }
    // A second win that came late, after the first was dealt with, would show up here.
    wait(4);
    EXPECT_EQ(shell.vittorieTotali(), 1);
}

TEST_F(Racing, TheComputerDrivesItsRouteAtTheMiddleOfItsLevelsStrength) {
    for (const auto& [level, share] :
         {std::pair{Difficolta::Easy, 0.25F}, {Difficolta::Medium, 0.625F}, {Difficolta::Hard, 0.875F}}) {
        start(entry(), level);
        EXPECT_TRUE(blue().CPU);
        EXPECT_FALSE(red().CPU);
        const Vec2 range = match().PrendiIntervalloDifficolta();
        // The tree's Easy range, 0.6 to 0.8, gives blue 0.7 of red's top speed; Medium gives 0.94
        // and Hard 0.99.
        EXPECT_FLOAT_EQ(blue().velocitaMassima, red().velocitaMassima * (range.x + range.y) / 2);

        // The same start step with the default ranges, which the tree raises.
        const ControllerLivello defaults;
        match().intervalloDifficoltaEasy = defaults.intervalloDifficoltaEasy;
        match().intervalloDifficoltaMedium = defaults.intervalloDifficoltaMedium;
        match().intervalloDifficoltaHard = defaults.intervalloDifficoltaHard;
        // The strength is worked out again from the new ranges before Inizializza applies it to
        // the car.
        match().CalcolaDifficolta();
        // Blue's speed was already cut by start(), so it goes back to red's full speed first; the
        // share is then taken of the whole and not of, say, 0.7 of it.
        blue().velocitaMassima = red().velocitaMassima;
        blue().Inizializza();
        EXPECT_FLOAT_EQ(blue().velocitaMassima, red().velocitaMassima * share);
    }
    const std::vector<Ref<WaypointMacchinina>>& route = match().listaWaypoint.value();
    ASSERT_GT(route.size(), 2U);
    // A waypoint's place in the list must equal its number, since the car uses numbers to find its
    // next target.
    for (std::size_t i = 0; i < route.size(); ++i) EXPECT_EQ(route[i]->numeroWaypoint, static_cast<int>(i));

    wait(kStep);
    // The first target is waypoint 1, not 0. The small tolerance below allows for the distance the
    // car covers in the step.
    const Vec3 towardsFirst = (route[1]->node().position() - blue().node().position()).normalized();
    EXPECT_TRUE(isNear(Vec3{blue().joystick->direzione}, towardsFirst.withZ(0), 0.02F));
}

TEST_F(Racing, TheRouteLoopsThroughWaypointZero) {
    start(entry(), Difficolta::Medium);
    const int last = static_cast<int>(match().listaWaypoint->size()) - 1;
    match().canTap = false;  // The computer leaves the wheel alone, and the contacts still count.
    struct Touch {
        int waypoint;
        int last;
        int next;
    };
    const auto touch = [&](int number) { place(blue(), waypoint(number)->node().position().xy()); };
    touch(2);
    EXPECT_EQ(blue().waypointDaRaggiungere, 1) << "a waypoint out of order";
    for (const Touch expected : {Touch{1, 1, 2}, {2, 2, 3}, {3, 3, 4}}) {
        touch(expected.waypoint);
        EXPECT_EQ(blue().ultimoWaypointToccato, expected.last);
        EXPECT_EQ(blue().waypointDaRaggiungere, expected.next);
    }
    // Skips most of the route. waypointDaRaggiungere still says 4 here, so the next check holds
    // only if a touch is judged by the last waypoint touched.
    blue().ultimoWaypointToccato = last - 1;
    touch(last);
    EXPECT_EQ(blue().waypointDaRaggiungere, 0);
    touch(0);
    EXPECT_EQ(blue().ultimoWaypointToccato, 0);
    EXPECT_EQ(blue().waypointDaRaggiungere, 1);
}

TEST_F(Racing, AGapInTheRouteLeavesAnEmptyEntryAndTheComputerKeepsItsLastStick) {
    start(entry(), Difficolta::Medium);
    const std::size_t length = match().listaWaypoint->size();
    // No waypoint is number 5 any more, and the new number lies beyond the list's end. The list
    // must keep its length, with a hole at 5 and waypoint 6 still in its own place.
    waypoint(5)->numeroWaypoint = static_cast<int>(length) + 3;
    match().PrendiWaypoint();
    ASSERT_EQ(match().listaWaypoint->size(), length);
    EXPECT_FALSE((*match().listaWaypoint)[5]);
    EXPECT_TRUE((*match().listaWaypoint)[6]);

    blue().waypointDaRaggiungere = 5;
    // A direction of length 1 that the route did not set, so that any steering by the computer
    // would show. canTap stays on here, as the computer must be at the wheel.
    blue().joystick->direzione = Vec2{0.6F, 0.8F};
    wait(kStep);
    EXPECT_TRUE(isNear(Vec3{blue().joystick->direzione}, {0.6F, 0.8F, 0}, 1e-4F));
}

/// Counts a car's contacts with the road.
struct RoadContacts : Component {
    int begins = 0;
    int ends = 0;
    void onTriggerBegin2D(const Contact2D& contact) override {
        if (contact.collider->node().hasTag(kRoadTag)) ++begins;
    }
    void onTriggerEnd2D(const Contact2D& contact) override {
        if (contact.collider->node().hasTag(kRoadTag)) ++ends;
    }
};

TEST_F(Racing, TheRoadIsOneAreaThatACarStaysOnAcrossItsSeams) {
    start(entry());
    match().canTap = false;  // The car is carried along the middle line, not driven.
    const Ref<RoadContacts> road = red().node().add<RoadContacts>();
    // The two seams are samples 192 and 384, where the second half of the loop begins and where
    // the loop closes. Samples past 383 wrap round to 0.
    for (const int seam : {kLineSamples / 2, kLineSamples}) {
        for (int sample = seam - 12; sample <= seam + 12; ++sample) {
            place(red(), lineSample(sample));
            EXPECT_FALSE(red().sterrato) << "at sample " << sample;
        }
    }
    EXPECT_EQ(road->ends, 0);
    // This is 1.375 outside the line, midway between the road's edge at 0.85 and the wall at 1.9.
    // Side on, the car reaches 0.31 either way and touches neither.
    place(red(), besideTheLine(kLineSamples / 2, -(kHalfRoad + kOuterWall) / 2));
    EXPECT_TRUE(red().sterrato);
    EXPECT_EQ(road->ends, 1);
    place(red(), lineSample(kLineSamples / 2));
    EXPECT_FALSE(red().sterrato);
    // The return from the dirt is the one begin, so crossing the seams added none.
    EXPECT_EQ(road->begins, 1);
}

TEST_F(Racing, OffTheRoadOnlyTheEngineSoundChanges) {
    start(entry());
    // Sample 208 is 13 * 16, a control point, where the outer wall stands at exactly its set
    // distance from the line.
    const int sample = kCheckpointSamples[2] + 8;
    const Vec2 dirt = besideTheLine(sample, -(kHalfRoad + kOuterWall) / 2);
    place(red(), dirt);
    EXPECT_TRUE(red().sterrato);
    wait(0.1);
    EXPECT_TRUE(red().motore->mute());
    EXPECT_FALSE(red().motoreSterrato->mute());

    // At full speed along the dirt, with the stick held, it keeps its top speed.
    const Vec2 along = lineDirection(sample);
    // Nose, velocity and stick all point along the line, so no turn can cost speed and the dirt
    // alone is tested.
    red().myTransform->setRotation(Quat::lookRotation(Vec3::forward(), Vec3{along, 0}));
    red().myRigid->setVelocity(along * red().velocitaMassima);
    red().joystick->direzione = along;
    wait(kStep);
    EXPECT_TRUE(red().sterrato);
    EXPECT_GE(red().myRigid->speed(), red().velocitaMassima);

    place(red(), lineSample(sample));
    EXPECT_FALSE(red().sterrato);
    wait(0.1);
    EXPECT_FALSE(red().motore->mute());
}

}  // namespace
}  // namespace brenvale::racing
