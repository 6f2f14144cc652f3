/*
 * Plays many random matches in a row to find out whether the app gets stuck, logs errors or keeps
 * growing. soak sets up cheap frames that are seldom drawn, then has a Soaker launch, play and
 * leave one match after another. Nodes and memory are measured once after a first share of the
 * matches and again at the end, so that the two can be compared.
 */
#include "tools/driver/Soak.h"

#include <algorithm>

#include "app/shell/Controller.h"
#include "tools/driver/Bench.h"
#include "tools/driver/MenuUser.h"
#include "tools/driver/bots/Monkey.h"

namespace brenvale {
namespace {

constexpr int kFramesBetweenDraws = 90;  // Enough to load and free every picture, at little cost.
constexpr float kBackKeysPerSecond = 0.2F;
constexpr float kLongestMatch = 240;
constexpr int kMostExitTaps = 20;

class Soaker {
public:
    Soaker(AppRun& run, std::span<const PlayableGame> games)
        : run_(run), user_(run), games_(games), random_(run.settings().seed) {}

    void playOne() {
        // The upper end of range must be exclusive for this index to hold, and the list must not
        // be empty.
        const PlayableGame& game = games_[random_.range(0, static_cast<int>(games_.size()))];
        // Modes 0 to 2 are the three levels and 3 is a match for two.
        const int mode = random_.range(0, 4);
        const auto level = mode < 3 ? std::optional(static_cast<Difficolta>(mode)) : std::nullopt;
        user_.launch(game.id, level);
        // A quarter of the matches are left within 2.5 seconds, a quarter are played to win, and
        // half are fumbled for longer.
        switch (random_.range(0, 4)) {
            case 0: fumble({.red = Monkey::addTo, .blue = Monkey::addTo}, random_.range(0.F, 2.5F)); break;
            // Against the computer, blue gets no bot, as the app plays that side.
            case 1: playToVictory({.red = game.addBot, .blue = level ? nullptr : game.addBot}); break;
            default: fumble({.red = Monkey::addTo, .blue = Monkey::addTo}, random_.range(2.F, 25.F));
        }
        leave();
    }

    /// Taps the exit button until the match closes: it is dead during a victory.
    void leave() {
        // Twenty taps at 0.4 seconds apart allow a victory some eight seconds to finish.
        for (int taps = 0; taps < kMostExitTaps && Controller::Instance()->scenaAttiva; ++taps) {
            user_.leaveMatch();
            run_.wait(0.4);
        }
        user_.reachGameList();
        run_.wait(1);
    }

private:
    void fumble(const MatchPlan& plan, float seconds) {
        // The players vanish when this returns, so their fingers are up before leave taps the
        // exit.
        const Players players(plan, random_.nextBits());
        // At 60 frames a second this is 0.2 / 60, or one chance in 300 for each pass of the loop.
        const double backKeyChance = kBackKeysPerSecond * run_.frameSeconds();
        const double end = Time::realNow() + seconds;
        while (Time::realNow() < end && !winnerOnDisplay()) {
            if (random_.value() < backKeyChance) user_.pressBack();
            run_.step();
        }
    }

    void playToVictory(const MatchPlan& plan) {
        run_.waitFor("the countdown to end", [] { return !isCountingDown(); });
        fumble(plan, kLongestMatch);
        // The random pause makes leave begin at varying moments of the victory.
        run_.wait(random_.range(0.F, 1.5F));
    }

    AppRun& run_;
    MenuUser user_;
    std::span<const PlayableGame> games_;
    RandomStream random_;
};

}  // namespace

SoakResult soak(AppRun& run, std::span<const PlayableGame> games, int matches) {
    run.frameRunner = [&run] {
        run.advance();
        if (Time::frame() % kFramesBetweenDraws == 0) run.drawer().draw();
    };
    // Removes the frame runner however soak ends, an exception included.
    const ScopeExit detach([&] { run.frameRunner = nullptr; });

    SoakResult result;
    const auto measure = [&](std::size_t slot) {
        // Draws first, so that both measurements are taken in the same condition, right after a
        // drawn frame.
        run.drawer().draw();
        result.nodes[slot] = world().nodeCount();
        result.residentMegabytes[slot] = residentMegabytes();
    };
    Soaker soaker(run, games);
    while (result.matches < matches) {
        try {
            soaker.playOne();
        } catch (const Stuck& stuck) {
            Log::warning(std::string("Soak: ") + stuck.what());
            // A stuck match is still counted below, so the loop ends even if no match succeeds.
            ++result.stuck;
        }
        // With 100 matches the first measurement comes after 20; with 3, the division gives 0 and
        // it comes after the first.
        if (++result.matches == std::max(1, matches / 5)) measure(0);
    }
    measure(1);
    result.errors = run.errors();
    return result;
}

}  // namespace brenvale
