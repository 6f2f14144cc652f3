#include <cmath>

#include "games/frogs/ControllerRane.h"
#include "games/frogs/Rana.h"
#include "games/frogs/entry.h"
#include "games/frogs/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::frogs {
namespace {

// Pads of the honeycomb, by their place in kPads.
constexpr int kRedHome = 0;
constexpr int kBlueHome = 11;
constexpr int kMiddle = 6;
constexpr int kRedsLeft = 3;

constexpr Vec3 kRedHalf{2, -6, 0};

struct Frogs : GameTest<ControllerRane> {
    static Rana& blue() { return *match().ranaBlu; }
    static Rana& red() {
        for (const Ref<Rana>& frog : world().findAll<Rana>()) {
            if (frog != match().ranaBlu) return *frog;
        }
        throw std::logic_error("no red frog");
    }
    static bool seatedOn(const Rana& frog, int pad) {
        return frog.ninfeaSopra && distance(frog.ninfeaSopra->position().xy(), kPads[pad]) < 0.01F;
    }

    /// A match with no insects of its own, once both frogs sit on their home pads.
    void startQuiet(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        match().sogliaSpawn = kInfinity;
        ASSERT_TRUE(within(2, [] { return seatedOn(red(), kRedHome) && seatedOn(blue(), kBlueHome); }));
    }

    /// Holds the frog still, facing `degrees` anticlockwise from +x.
    static void face(Rana& frog, float degrees) {
        frog.scriptRotazione->isPlaying = false;
        frog.node().setLocalEuler({0, 0, degrees - 90});
    }
    static float towards(int from, int to) {
        const Vec2 way = kPads[to] - kPads[from];
        return std::atan2(way.y, way.x) * kRadToDeg;
    }

    Node& put(Ref<PoolSystem> pool, Vec2 place) { return *pool->Istanzia(place); }
};

TEST_F(Frogs, EachFrogComesInFromUnderItsBankOntoItsOwnPadAndSpins) {
    launch(entry());
    run().step();
    run().step();
    EXPECT_TRUE(red().isMorto);
    EXPECT_FALSE(red().myCollider->isEnabled()) << "nothing meets a frog under the bank";
    // One frame, a second away, one frame, then the jump.
    ASSERT_TRUE(within(1.2, [] { return red().isJumping; }));
    EXPECT_FALSE(red().isMorto);
    ASSERT_TRUE(within(red().velocitaSalto + 0.1, [] { return !red().isJumping; }));
    EXPECT_TRUE(seatedOn(red(), kRedHome));
    EXPECT_TRUE(seatedOn(blue(), kBlueHome));
    EXPECT_EQ(match().punteggioRosso + match().punteggioBlu, 0);

    // Pad and frog turn together, the way the frog's spin says.
    const Vec2 padBefore = red().ninfeaSopra->up().xy();
    const Vec2 upBefore = red().node().up().xy();
    wait(0.2);
    const float frogTurn = signedAngle(upBefore, red().node().up().xy());
    const float padTurn = signedAngle(padBefore, red().ninfeaSopra->up().xy());
    EXPECT_GT(frogTurn * red().scriptRotazione->rotazione.z, 0);
    EXPECT_NEAR(padTurn, frogTurn, 0.5F);
}

TEST_F(Frogs, AJumpWithNoPadInLineFallsInCostingAPointButNeverBelowNought) {
    startQuiet();
    match().punteggioRosso = 1;
    for (const int expected : {0, 0}) {
        ASSERT_TRUE(within(3, [] { return seatedOn(red(), kRedHome) && !red().isJumping; }));
        face(red(), -90);  // Back towards the bank.
        tap(kRedHalf);
        ASSERT_TRUE(red().isJumping);
        ASSERT_TRUE(within(red().velocitaSalto + 0.1, [] { return red().isMorto; }));
        EXPECT_EQ(match().punteggioRosso, expected);
        EXPECT_FALSE(red().isJumping);
        EXPECT_FALSE(red().ninfeaSopra);
        // Back after a frame, a second and a frame, hopping onto its own pad.
        EXPECT_FALSE(within(0.95, [] { return !red().isMorto; }));
        EXPECT_TRUE(within(0.2, [] { return red().isJumping; }));
    }
    EXPECT_FALSE(match().vinto);
}

TEST_F(Frogs, AJumpLandsOnTheNextPadInLineAndEachJumpTurnsTheSpinAround) {
    startQuiet();
    const float spin = red().scriptRotazione->rotazione.z;
    face(red(), towards(kRedHome, kRedsLeft) + 15);  // Off the centre, but within the cast's reach.
    tap(kRedHalf);
    ASSERT_TRUE(within(red().velocitaSalto + 0.1, [] { return !red().isJumping; }));
    EXPECT_TRUE(seatedOn(red(), kRedsLeft));
    EXPECT_TRUE(isNear(red().node().position(), Vec3(kPads[kRedsLeft]), 0.01F));
    EXPECT_EQ(red().scriptRotazione->rotazione.z, -spin);
    EXPECT_TRUE(red().scriptRotazione->isPlaying);

    const Vec2 padBefore = red().ninfeaSopra->up().xy();
    wait(0.2);
    const float padTurn = signedAngle(padBefore, red().ninfeaSopra->up().xy());
    EXPECT_LT(padTurn * spin, 0) << "the new pad turns the other way too";
    EXPECT_EQ(match().punteggioRosso, 0);
}

TEST_F(Frogs, FliesOnTheWayScoreOneDragonfliesFiveAndADragonflyCanWinAtOnce) {
    startQuiet();
    match().punteggioPerVincere = 8;
    const Vec2 midway = (kPads[kRedHome] + kPads[kRedsLeft]) / 2;
    Node& fly = put(match().poolMosche, midway);
    face(red(), towards(kRedHome, kRedsLeft));
    tap(kRedHalf);
    wait(red().velocitaSalto + 0.1);
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_FALSE(fly.isActive());

    match().punteggioRosso = 2;
    ASSERT_TRUE(within(1, [] { return !red().isJumping; }));
    put(match().poolLibellule, (kPads[kRedsLeft] + kPads[kMiddle]) / 2);
    face(red(), towards(kRedsLeft, kMiddle));
    tap(kRedHalf);
    wait(red().velocitaSalto + 0.1);
    EXPECT_EQ(match().punteggioRosso, 7);
    EXPECT_FALSE(match().vinto);

    put(match().poolLibellule, (kPads[kMiddle] + kPads[kRedsLeft]) / 2);
    face(red(), towards(kMiddle, kRedsLeft));
    tap(kRedHalf);
    wait(red().velocitaSalto + 0.1);
    EXPECT_EQ(match().punteggioRosso, 12);
    EXPECT_TRUE(match().vinto);
    // After the victory a tap does nothing.
    face(red(), -90);
    tap(kRedHalf);
    EXPECT_FALSE(red().isJumping);
}

TEST_F(Frogs, AnInsectComesOnlyWhileAtMostFiveSpawnPointsAreTakenAndNeverOntoATakenOne) {
    start(entry());
    ControllerRane& pond = match();
    pond.sogliaSpawn = kInfinity;
    const auto count = [&pond] { return pond.ContaMosche(); };
    for (int i = 0; i < 30 && count() < 6; ++i) pond.CompariMosca();
    ASSERT_EQ(count(), 6);
    pond.CompariMosca();
    pond.CompariMosca();
    EXPECT_EQ(count(), 6);

    // Eating one frees its point at the next try, and one more can come.
    auto& taken = *std::ranges::find_if(pond.posizioniMosca, &ControllerRane::PosizioneMosca::occupata);
    const Ref<Node> eaten = taken.mosca;
    eaten->setActive(false);
    for (int i = 0; i < 30 && count() < 6; ++i) pond.CompariMosca();
    EXPECT_EQ(count(), 6);

    // A draw that lands on a taken point adds nothing.
    pond.posizioniMosca.resize(2);
    pond.randomizzatore = RandomizerNonRipete(0, 2);
    for (auto& slot : pond.posizioniMosca) slot.mosca->setActive(false);
    pond.SvuotaPosizioniLibere();
    pond.SpawnaMosca(0);
    pond.randomizzatore.SetNumeroComeGiaEstratto(1);
    pond.CompariMosca();  // Draws 0, which is taken.
    EXPECT_EQ(count(), 1);
}

TEST_F(Frogs, TwoFrogsThatMeetInTheAirBothFallInOnceAndEachComesBackOnce) {
    struct Meeting {
        const char* bound;
        int redFrom;
        float redFaces;
        int blueFrom;
        float blueFaces;
    };
    // Along one line towards the middle row, where neither reaches a pad; and from either side at the middle
    // pad, which neither may land on once it has fallen.
    for (const Meeting& meeting :
         {Meeting{"for the water", kRedsLeft, 90, 8, -90}, Meeting{"for one pad", 5, 0, 7, 180}}) {
        SCOPED_TRACE(meeting.bound);
        startQuiet();
        match().punteggioRosso = 3;
        match().punteggioBlu = 3;
        red().node().setPosition(Vec3(kPads[meeting.redFrom])).setLocalScale(Vec3::one());
        blue().node().setPosition(Vec3(kPads[meeting.blueFrom]));
        red().ninfeaSopra = {};
        blue().ninfeaSopra = {};
        face(red(), meeting.redFaces);
        face(blue(), meeting.blueFaces);
        red().Salta();
        blue().Salta();
        ASSERT_TRUE(within(1, [] { return red().isMorto && blue().isMorto; }));
        EXPECT_FALSE(red().isJumping || blue().isJumping);
        wait(0.5);
        EXPECT_FALSE(red().ninfeaSopra || blue().ninfeaSopra) << "a fallen frog lands nowhere";
        EXPECT_EQ(match().punteggioRosso, 2);
        EXPECT_EQ(match().punteggioBlu, 2);
        EXPECT_TRUE(within(1, [] { return !red().isMorto && !blue().isMorto; }));
        wait(1);
        EXPECT_TRUE(seatedOn(red(), kRedHome));
        EXPECT_TRUE(seatedOn(blue(), kBlueHome));
        EXPECT_EQ(match().punteggioRosso, 2);
        EXPECT_EQ(match().punteggioBlu, 2);
    }
}

TEST_F(Frogs, AFrogKnockedJustBeforeItsComebackJumpMakesThatOneJumpOnly) {
    startQuiet();
    face(red(), -90);
    tap(kRedHalf);
    ASSERT_TRUE(within(red().velocitaSalto + 0.1, [] { return red().isMorto; }));
    // Back under the bank, in the one frame before its comeback jump.
    ASSERT_TRUE(within(1.2, [] { return !red().isMorto; }));
    ASSERT_FALSE(red().isJumping);
    const float spin = red().scriptRotazione->rotazione.z;
    red().Salta();  // What a knock from the other frog does.
    ASSERT_TRUE(red().isJumping);
    ASSERT_TRUE(within(1, [] { return !red().isJumping; }));
    wait(0.5);
    EXPECT_TRUE(seatedOn(red(), kRedHome));
    EXPECT_EQ(red().scriptRotazione->rotazione.z, -spin) << "one jump turns the spin round once";
    EXPECT_FALSE(red().isJumping || red().isMorto);
}

TEST_F(Frogs, AFrogThatLandsOnTheOtherKnocksItOnAlongItsOwnLine) {
    startQuiet();
    // Blue sits on the middle pad facing away from red's line; red jumps at it from the pad below left.
    blue().node().setPosition(Vec3(kPads[kMiddle]));
    blue().ninfeaSopra = {};
    face(blue(), 180);
    red().node().setPosition(Vec3(kPads[kRedsLeft]));
    face(red(), towards(kRedsLeft, kMiddle));
    red().Salta();
    ASSERT_TRUE(within(red().velocitaSalto, [] { return blue().isJumping; }));
    EXPECT_NEAR(angle(blue().node().up().xy(), red().node().up().xy()), 0, 0.1F);
    ASSERT_TRUE(within(1, [] { return !red().isJumping && !blue().isJumping; }));
    EXPECT_TRUE(seatedOn(red(), kMiddle));
    EXPECT_TRUE(seatedOn(blue(), 9)) << "on along red's line, to the pad above right";
    EXPECT_EQ(match().punteggioRosso + match().punteggioBlu, 0);
    // Both spin on, and either can jump again.
    const Vec2 redBefore = red().node().up().xy();
    const Vec2 blueBefore = blue().node().up().xy();
    wait(0.3);
    EXPECT_GT(angle(redBefore, red().node().up().xy()), 10);
    EXPECT_GT(angle(blueBefore, blue().node().up().xy()), 10);
    red().Salta();
    blue().Salta();
    EXPECT_TRUE(red().isJumping && blue().isJumping);
}

TEST_F(Frogs, TheComputerJumpsWhenAnInsectLiesOnTheWayToAPadAndNeverIntoOpenWater) {
    startQuiet(Difficolta::Hard);
    match().valoreSogliaCPU = {};  // Every frame.
    blue().ImpostaSogliaCPU();
    ASSERT_EQ(blue().sogliaAzioneCPU, 0);
    face(blue(), 90);  // Towards the bank: no pad.
    wait(4);
    EXPECT_FALSE(blue().isJumping || blue().isMorto);
    EXPECT_EQ(blue().timerAzioneCPU, 0);

    // With something to eat on a line it jumps at once; it still watches, every frame, afterwards.
    put(match().poolMosche, (kPads[kBlueHome] + kPads[9]) / 2);
    blue().timerAttesa = 0;
    face(blue(), towards(kBlueHome, 9));
    ASSERT_TRUE(within(0.1, [] { return blue().isJumping; }));
    ASSERT_TRUE(within(1, [] { return match().punteggioBlu == 1 && !blue().isJumping; }));
    EXPECT_TRUE(seatedOn(blue(), 9));
    EXPECT_FALSE(std::isnan(blue().timerAzioneCPU));
    // With nothing to eat it waits three seconds before taking an empty line.
    face(blue(), towards(9, kBlueHome));
    blue().timerAttesa = 0;
    EXPECT_FALSE(within(blue().sogliaAttesa - 0.2, [] { return blue().isJumping; }));
    EXPECT_TRUE(within(0.4, [] { return blue().isJumping; }));
}

TEST_F(Frogs, BluesTapsAreHiddenAgainstTheComputerAndTheLevelsSetItsPace) {
    startQuiet(Difficolta::Easy);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_TRUE(blue().cpu);
    const float easy = match().valoreSogliaCPU.valoreEasy;
    EXPECT_GE(blue().sogliaAzioneCPU, easy * 0.9F);
    EXPECT_LE(blue().sogliaAzioneCPU, easy * 1.1F);
    EXPECT_EQ(blue().raggioRana, 1);
}

}  // namespace
}  // namespace brenvale::frogs
