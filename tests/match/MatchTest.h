#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/match/ControllerLivello.h"
#include "tools/driver/Match.h"

namespace brenvale {

/// A test that plays one game inside the real app. It fails on any error line.
class MatchTest : public ::testing::Test {
public:
    static constexpr std::optional<Difficolta> kTwoPlayers = std::nullopt;

    ~MatchTest() override;

    /// Launches the game through the menu of a fresh app, and returns as its countdown starts.
    void launch(GameEntry game, std::optional<Difficolta> computer = kTwoPlayers, RunSettings settings = {});
    /// The same, but returns when play opens.
    void start(GameEntry game, std::optional<Difficolta> computer = kTwoPlayers, RunSettings settings = {});

    /// The first active T of the app.
    template <class T>
    static T& the() {
        return *world().findFirst<T>();
    }

    AppRun& run() { return run_.value(); }
    void wait(double seconds) { run().wait(seconds); }
    /// Plays on until `condition` holds, and tells whether that came about in `seconds` of real time.
    bool within(double seconds, const std::function<bool()>& condition);

    // Real fingers, at points of the world. Each call lets the game see the change.
    void fingerDown(InputQueue::FingerKey finger, Vec3 worldPoint);
    void fingerMove(InputQueue::FingerKey finger, Vec3 worldPoint);
    void fingerUp(InputQueue::FingerKey finger);
    void tap(Vec3 worldPoint);

private:
    void endRun();

    std::optional<AppRun> run_;
};

/// The base of a game's own fixture.
template <class GameController>
class GameTest : public MatchTest {
public:
    static GameController& match() { return the<GameController>(); }
};

}  // namespace brenvale
