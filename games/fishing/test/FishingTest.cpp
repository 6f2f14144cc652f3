/*
 * Plays the real fishing scene through simulated fingers and checks the rules: casting, luring,
 * netting, the jellyfish, the pools, the computer's rod and the swell. Most tests call startStill
 * first, which empties the water and stops the spawn timers, then place hooks and fish by hand and
 * let time run with wait. The waits are tied to the speeds and delays of the rods, fish and
 * jellyfish, so tuning those can call for new waits here.
 */
#include "games/fishing/AmoCannaDaPesca.h"
#include "games/fishing/Mare.h"
#include "games/fishing/Medusa.h"
#include "games/fishing/Pesce.h"
#include "games/fishing/entry.h"
#include "games/fishing/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::fishing {
namespace {

constexpr double kFrame = 1. / 60;

struct Fishing : GameTest<ControllerFishing> {
    static CannaDaPesca& red() { return *match().cannaRossa; }
    static CannaDaPesca& blue() { return *match().cannaBlu; }
    static Medusa& jellyfish() { return *match().medusa; }

    /// Nothing swims in unless the test sends it.
    void startStill(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        // A timer cannot reach infinity, so nothing spawns by itself, yet direct calls to
        // SpawnaPesce and SpawnaMedusa still work.
        match().sogliaTimerPesce = match().sogliaTimerMedusa = kInfinity;
        match().poolPesci->DisattivaTutti();
    }

    static Pesce& fishAt(Vec3 place) {
        Pesce& fish = *match().poolPesci->Istanzia(place)->setUp(Vec3::right()).get<Pesce>();
        // The pool hands out used fish again, so the state left by an earlier catch or lure has to
        // be cleared.
        fish.Resetta(Vec3::right(), {11, 0});
        return fish;
    }

    void swipe(Vec3 from, Vec3 to) {
        fingerDown(1, from);
        fingerMove(1, to);
        fingerUp(1);
    }
};

TEST_F(Fishing, ASwipeCastsAFixedLengthThatStopsAtTheLimits) {
    startStill();
    swipe({0, -9}, {0, -8});
    const Vec3 from = red().posizioneAmoIniziale;
    swipe({0, -9}, {3, -8});  // In flight, so ignored.
    wait(1);
    // The swipe was 1 unit long but the cast covers the full potenzaLancio, 7.6, so only the
    // direction of a swipe counts.
    EXPECT_TRUE(isNear(red().amo->position(), from + Vec3::up() * red().potenzaLancio, 0.11F));
    swipe({0, -9}, {3, -6});
    wait(1);
    swipe({0, -9}, {3, -6});
    wait(1);
    // Each diagonal cast is worth about 5.4 units on each axis. Two of them, on top of the first
    // 7.6 upwards, would overshoot, so the hook ends in the corner of the limits.
    EXPECT_TRUE(isNear(red().amo->position(), kHookLimits, 0.01F));
}

// The same sideways swipe in each half: with no rise at all it does not cast for red, but it does
// for blue.
TEST_F(Fishing, ALevelSwipeCastsForBlueAlone) {
    startStill();
    swipe({-2, -9}, {2, -9});
    swipe({-2, 9}, {2, 9});
    EXPECT_FALSE(red().isLanciando);
    EXPECT_TRUE(blue().isLanciando);
}

TEST_F(Fishing, AgainstTheComputerASwipeMayEndInBluesHalf) {
    startStill(Difficolta::Easy);
    // Crosses the middle, which would not count with two players, as each touch area is then only
    // half of the screen.
    swipe({0, -6}, {0, 3});
    EXPECT_TRUE(red().isLanciando);
    EXPECT_FALSE(blue().isLanciando);
}

TEST_F(Fishing, AHeldFingerDrawsEvenTheSlowestFishIntoTheNet) {
    startStill();
    // Half a unit from the fish, well within the lure radius.
    blue().amo->setPosition({});
    Pesce& fish = fishAt({-0.5F, 0});
    fish.velocitaIdle = fish.velocitaIdleMinima;
    fingerDown(1, {4, 9});
    wait(2.6);
    EXPECT_TRUE(fish.isPescato);
    // The fish is already caught, but the display follows only later, so the score is checked
    // again after another 1.2 seconds.
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0}));
    wait(1.2);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 1}));
    EXPECT_FALSE(fish.node().isActive());
    // The finger is held at x = 4: the reeled hook is drawn that way and the tip of the rod lines
    // up with it.
    EXPECT_GT(blue().amo->position().x, 1);
    EXPECT_NEAR(blue().Punta().x, 4, 0.05F);
    EXPECT_FALSE(red().isRitirando);

    fingerUp(1);
    EXPECT_FALSE(blue().isRitirando);
    // A fish taken from the pool after a catch must have its collider on again, or it could not be
    // caught.
    EXPECT_TRUE(fishAt({}).collisore->isActiveAndEnabled());
}

// Red's hook lies below the fish and blue's above, at the given distances. The rows cover a tie, a
// nearer blue, a hook exactly on the radius, both out of reach, and a red hook that is ignored
// because it is still being cast.
TEST_F(Fishing, TheNearerRestingHookLuresAndRedWinsATie) {
    struct Case {
        float redAway;
        float blueAway;
        bool isRedCasting;
        std::optional<Giocatore> lurer;
    };
    startStill();
    for (const Case& each : {Case{1, 1, false, Giocatore::ROSSO}, Case{1, 0.9F, false, Giocatore::BLU},
                             Case{kLureRadius, 3, false, Giocatore::ROSSO}, Case{2, 2, false, std::nullopt},
                             Case{0.5F, 1, true, Giocatore::BLU}, Case{0.5F, 3, true, std::nullopt}}) {
        red().amo->setPosition({0, -each.redAway});
        blue().amo->setPosition({0, each.blueAway});
        red().isLanciando = each.isRedCasting;
        Pesce& fish = fishAt({});
        wait(kFrame);
        EXPECT_EQ(fish.isAmmaliato ? std::optional(fish.ammaliatore) : std::nullopt, each.lurer)
            << each.redAway << " and " << each.blueAway;
        // Takes the fish out of the water, so the next row starts with just its own.
        fish.node().setActive(false);
    }
}

TEST_F(Fishing, TheJellyfishShocksARestingHookEveryTwoSeconds) {
    startStill();
    red().amo->setPosition({});
    // Marks the hook as in flight, which must keep the jellyfish from shocking it although they
    // overlap.
    red().isLanciando = true;
    jellyfish().Spawna({}, Vec3::right(), {11, 0});
    // Without a push the jellyfish stays over the hook, so the second shock depends on time alone.
    jellyfish().potenzaSpinta = 0;
    wait(0.2);
    EXPECT_FALSE(red().amo->get<AmoCannaDaPesca>()->immune);

    red().isLanciando = false;
    wait(0.1);
    EXPECT_TRUE(red().isShocking);
    // A shocked rod ignores swipes; the position check below confirms that the hook stayed put.
    swipe({0, -9}, {0, -6});
    EXPECT_FALSE(red().isLanciando);
    wait(1.5);
    EXPECT_FALSE(red().isShocking);
    EXPECT_TRUE(isNear(red().amo->position(), {}, 0.01F));
    // Brings the time since the hook came to rest to 0.1 + 1.5 + 0.6 = 2.2 seconds, just past the
    // two between shocks.
    wait(0.6);
    EXPECT_TRUE(red().isShocking);
}

TEST_F(Fishing, EverythingThatCrossesLeavesAndNothingComesTwice) {
    startStill();
    const PoolSystem& pool = *match().poolPesci;
    const auto size = pool.oggettiPool.size();
    // Runs once more than the pool has fish. The last call finds none free and must not make the
    // pool grow.
    for (std::size_t i = 0; i <= size; ++i) match().SpawnaPesce();
    EXPECT_EQ(pool.oggettiPool.size(), size);

    match().SpawnaMedusa();
    wait(3);
    const Vec3 underWay = jellyfish().node().position();
    // A second call while the jellyfish is crossing must leave it where it is, not send it back to
    // the edge.
    match().SpawnaMedusa();
    EXPECT_EQ(jellyfish().node().position(), underWay);
    wait(15);
    EXPECT_FALSE(jellyfish().node().isActive());
    EXPECT_FALSE(world().findFirst<Pesce>());
}

TEST_F(Fishing, TheComputerCastsAtRedsHookOnlyWhileRedReels) {
    startStill(Difficolta::Hard);
    match().ImpostaDifficolta(1);
    red().amo->setPosition({3, 0});
    wait(3);
    // Red's hook has been out for 3 seconds without being reeled, and blue has still not cast.
    EXPECT_TRUE(blue().IsAmoSopraIlRiposo());

    const Vec3 home = blue().amo->position();
    fingerDown(1, {3, -9});
    wait(blue().velocitaLancio);
    // The aim is measured from blue's screen edge marker, not from its hook, and must match to
    // within a degree.
    EXPECT_LT(angle(blue().amo->position() - home, Vec3{3, 0} - blue().bordoSchermo->position()), 1);
    fingerUp(1);
    wait(4);
    EXPECT_TRUE(blue().IsAmoSopraIlRiposo());
}

TEST_F(Fishing, TheSwellComesAndGoes) {
    launch(entry());
    const Mare& sea = the<Mare>();
    for (const float weight : {100.F, 0.F, 100.F}) {
        // Each wait lasts one half of the swell, so the weight is checked at the top, the bottom
        // and the top again. The tolerance of 10 allows for frames that do not land exactly on the
        // turn.
        wait(sea.velocitaMare);
        EXPECT_NEAR(sea.meshRenderer->blendWeight(), weight, 10);
    }
}

}  // namespace

}  // namespace brenvale::fishing
