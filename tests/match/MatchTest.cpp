/*
 * Holds at most one app run at a time, enters a game through the menu, and turns world points into
 * touches by projecting them with the main camera. Finger calls queue their event and then step
 * the run once.
 */
#include "tests/match/MatchTest.h"

#include "engine/render/Camera.h"
#include "tools/driver/MenuUser.h"

namespace brenvale {
namespace {

Vec2 onScreen(Vec3 worldPoint) {
    return Camera::main()->worldToScreen(worldPoint).xy();
}

}  // namespace

MatchTest::~MatchTest() {
    endRun();
}

void MatchTest::endRun() {
    // Before the first launch there is no run, which counts as no errors.
    EXPECT_EQ(run_ ? run_->errors() : 0, 0) << "the app logged errors";
    run_.reset();
}

void MatchTest::launch(GameEntry game, std::optional<Difficolta> computer, RunSettings settings) {
    endRun();
    // The id is copied out here because the next line moves the game into the run.
    const std::string id = game.gioco.id;
    run_.emplace(std::vector{std::move(game)}, std::move(settings));
    MenuUser(run()).launch(id, computer);
}

void MatchTest::start(GameEntry game, std::optional<Difficolta> computer, RunSettings settings) {
    launch(std::move(game), computer, std::move(settings));
    run().waitFor("the countdown to end", [] { return !isCountingDown(); });
}

bool MatchTest::within(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before each step and once more after the loop, so it must bear
    // repeated calls. With zero seconds no step is taken.
    for (const double end = Time::realNow() + seconds; Time::realNow() < end && !condition();) run().step();
    return condition();
}

void MatchTest::fingerDown(InputQueue::FingerKey finger, Vec3 worldPoint) {
    InputQueue::fingerDown(finger, onScreen(worldPoint));
    run().step();
}

void MatchTest::fingerMove(InputQueue::FingerKey finger, Vec3 worldPoint) {
    InputQueue::fingerMove(finger, onScreen(worldPoint));
    run().step();
}

void MatchTest::fingerUp(InputQueue::FingerKey finger) {
    InputQueue::fingerUp(finger);
    run().step();
}

void MatchTest::tap(Vec3 worldPoint) {
    MenuUser(run()).tap(onScreen(worldPoint));
}

}  // namespace brenvale
