#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/content/kit/poolOf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/money-grab/ControllerRubasoldi.h"
#include "games/money-grab/RampinoRubasoldi.h"
#include "games/money-grab/Trascinabile.h"
#include "games/money-grab/entry.h"
#include "games/money-grab/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::money_grab {
namespace {

constexpr Vec3 kRedSafe{kSafe.x, kSafe.y, 0};
constexpr Vec3 kBlueSafe{kSafe.x, -kSafe.y, 0};

/// Play opened with no money of its own: each test lays the pieces it needs where it needs them.
struct MoneyGrab : GameTest<ControllerRubasoldi> {
    void open(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        match().sogliaSpawn = 1e6F;
        ASSERT_TRUE(within(5, [] { return match().canTap; }));
    }

    /// A piece shown at `place`, as the spawn routine shows one, after its first frame.
    static Trascinabile& lay(Vec3 place, bool banknote) {
        ControllerRubasoldi& partita = match();
        const Ref<Node> model = banknote ? partita.modelloBanconota : partita.modelloMoneta;
        Node& copy = model->copy(place, Quat::identity(), partita.containerSoldi);
        ++partita.moneteInGioco;
        copy.setActive(true);
        return *copy.get<Trascinabile>();
    }

    static int clawsOut() {
        return static_cast<int>(activeIn<RampinoRubasoldi>(*match().poolRampini).size());
    }
};

TEST_F(MoneyGrab, AFingerDragsACoinIntoItsSafeForOnePointAndABanknoteForThree) {
    open();
    Trascinabile& coin = lay({2, 0, 0}, /*banknote=*/false);
    wait(0.1);
    fingerDown(1, coin.node().position());
    EXPECT_EQ(clawsOut(), 1) << "a finger on a piece shows a claw";
    fingerMove(1, {1, -3, 0});
    fingerMove(1, kRedSafe);
    ASSERT_TRUE(within(2, [&coin] { return coin.inCassaforte; }));
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_EQ(clawsOut(), 0) << "banking hides the claw";
    fingerUp(1);
    wait(0.6);
    EXPECT_FALSE(coin.node().isActive()) << "hidden after its flight into the safe";

    Trascinabile& note = lay({-1, 1, 0}, /*banknote=*/true);
    wait(0.1);
    fingerDown(2, note.node().position());
    fingerMove(2, {-1, 4, 0});
    fingerMove(2, kBlueSafe);
    ASSERT_TRUE(within(2, [&note] { return note.inCassaforte; }));
    EXPECT_EQ(match().punteggioBlu, 3);
    EXPECT_EQ(match().moneteInGioco, 0);
}

TEST_F(MoneyGrab, ABanknoteTearsOnlyWhenTwoFingersPullItFarApartAndACoinNever) {
    open();
    Trascinabile& note = lay({0, 0, 0}, /*banknote=*/true);
    Trascinabile& coin = lay({3, 3, 0}, /*banknote=*/false);
    wait(0.1);
    // Two fingers close together only tug; the note holds.
    const Vec3 middle = note.node().position();
    fingerDown(1, middle + Vec3{-0.5F, -0.2F, 0});
    fingerDown(2, middle + Vec3{0.5F, 0.2F, 0});
    wait(1);
    EXPECT_TRUE(note.node().isActive());
    EXPECT_LT(note.mesh->localScale().y, 1.7F);
    // Dragged apart up and down the screen, it tears and is lost to both.
    fingerMove(1, {-0.5F, -6, 0});
    fingerMove(2, {0.5F, 6, 0});
    ASSERT_TRUE(within(1, [&note] { return !note.node().isActive(); }));
    EXPECT_EQ(match().moneteInGioco, 1);
    EXPECT_EQ(clawsOut(), 0);
    EXPECT_EQ(match().punteggioRosso + match().punteggioBlu, 0);
    fingerUp(1);
    fingerUp(2);

    fingerDown(3, coin.node().position());
    fingerDown(4, coin.node().position() + Vec3{0.3F, 0.3F, 0});
    fingerMove(3, {3, -6, 0});
    fingerMove(4, {3, 6, 0});
    wait(1.5);
    EXPECT_TRUE(coin.node().isActive()) << "a coin never tears";
    EXPECT_EQ(coin.mesh->localScale().y, 1);
    EXPECT_EQ(clawsOut(), 2);
}

TEST_F(MoneyGrab, AHeldPieceFollowsTheFingerOffItsColliderAndALetGoPieceSlidesOn) {
    open();
    Trascinabile& coin = lay({0, 2, 0}, /*banknote=*/false);
    wait(0.1);
    // Pressed off its middle, the coin keeps that offset from the finger.
    const Vec3 offset{0.4F, -0.3F, 0};
    fingerDown(1, coin.node().position() - offset);
    fingerMove(1, Vec3{3, -1, 0} - offset);  // At once far off the coin's collider.
    wait(1);
    EXPECT_LT((coin.node().position() - Vec3{3, -1, 0}).length(), 0.1F);
    fingerMove(1, Vec3{-3, -2, 0} - offset);
    wait(1.F / 60);
    fingerUp(1);
    EXPECT_EQ(clawsOut(), 0);
    wait(1);
    EXPECT_LT((coin.node().position() - Vec3{-3, -2, 0}).length(), 0.1F)
        << "it slides on to the last pull point";
}

TEST_F(MoneyGrab, AnyOtherTriggerMakesAPieceDropItsGrabs) {
    open();
    Node& post = match().node().child("Post").at({3, 0, 0});
    post.add<BoxCollider2D>(Vec2{0.5F, 0.5F})->setTrigger();
    Trascinabile& coin = lay({0, 0, 0}, /*banknote=*/false);
    wait(0.1);
    fingerDown(1, {0, 0, 0});
    fingerMove(1, {4, 0, 0});
    ASSERT_TRUE(within(1, [&coin] { return coin.listaTocchiSuOggetto.empty(); }));
    EXPECT_EQ(clawsOut(), 0);
    EXPECT_TRUE(match().listaTocchiPresenti.empty());
    EXPECT_FALSE(coin.inCassaforte);
}

TEST_F(MoneyGrab, TheComputerClawsANewPieceOnceAfterItsReactionAndPullsItIntoBluesSafe) {
    open(Difficolta::Hard);
    const Vec2 reaction = match().PrendiIntervalloTempoReazioneCPU();
    ASSERT_GT(match().PrendiRampiniMassimiCPU(), 0);
    ASSERT_GT(reaction.x, 0);
    // From either end of the band and of its depth, the pull toward the top passes through blue's safe.
    for (const Vec3 place : {Vec3{-kSpawnHalfWidth, -3, 0}, Vec3{kSpawnHalfWidth, 3, 0}}) {
        const int before = match().punteggioBlu;
        Trascinabile& coin = lay(place, /*banknote=*/false);
        wait(reaction.x - 0.1F);
        EXPECT_TRUE(coin.listaTocchiCPU.empty()) << "not before its reaction";
        ASSERT_TRUE(within(reaction.y - reaction.x + 0.2F, [&coin] { return !coin.listaTocchiCPU.empty(); }));
        EXPECT_EQ(clawsOut(), 1);
        ASSERT_TRUE(within(3, [&coin] { return coin.inCassaforte; }));
        EXPECT_EQ(match().punteggioBlu, before + 1);
        EXPECT_TRUE(match().listaTocchiCPUPresenti.empty());
    }
}

TEST_F(MoneyGrab, TheComputersClawAndAFingerTearABanknoteWithinAFewFrames) {
    open(Difficolta::Hard);
    Trascinabile& note = lay({0, -2, 0}, /*banknote=*/true);
    wait(0.1);
    fingerDown(1, note.node().position());
    const Vec2 reaction = match().PrendiIntervalloTempoReazioneCPU();
    wait(reaction.x - 0.2F);
    EXPECT_TRUE(note.node().isActive()) << "one finger alone never tears it";
    EXPECT_EQ(clawsOut(), 1);
    ASSERT_TRUE(within(reaction.y - reaction.x + 0.3F, [&note] { return !note.node().isActive(); }));
    EXPECT_EQ(clawsOut(), 0);
    EXPECT_TRUE(match().listaTocchiCPUPresenti.empty());
    EXPECT_TRUE(match().listaTocchiPresenti.empty());
    EXPECT_EQ(match().punteggioBlu, 0);
}

TEST_F(MoneyGrab, TheComputerGrabsNothingThatIsGoneOrShowsUpWhileItsClawsAreAllOut) {
    open(Difficolta::Hard);
    ControllerRubasoldi& partita = match();
    const Vec2 reaction = partita.PrendiIntervalloTempoReazioneCPU();

    // Torn before its grab came: the grab never comes, and holds none of the computer's places.
    Trascinabile& note = lay({0, 0, 0}, /*banknote=*/true);
    wait(0.1);
    fingerDown(1, note.node().position() - Vec3{0, 0.2F, 0});
    fingerDown(2, note.node().position() + Vec3{0, 0.2F, 0});
    fingerMove(1, {0, -6, 0});
    fingerMove(2, {0, 6, 0});
    ASSERT_TRUE(within(0.5, [&note] { return !note.node().isActive(); }));
    fingerUp(1);
    fingerUp(2);
    // Banked before its grab came, likewise.
    Trascinabile& coin = lay({1, -3, 0}, /*banknote=*/false);
    wait(0.1);
    fingerDown(3, coin.node().position());
    fingerMove(3, kRedSafe);
    ASSERT_TRUE(within(reaction.x, [&coin] { return coin.inCassaforte; }));
    fingerUp(3);
    wait(reaction.y + 0.2F);
    EXPECT_TRUE(partita.listaTocchiCPUPresenti.empty());
    EXPECT_EQ(clawsOut(), 0);

    // A piece that shows up while every claw is out is never grabbed, even once claws come free.
    const int cap = partita.PrendiRampiniMassimiCPU();
    for (int i = 0; i < cap; ++i) {
        // Each held by a finger near red's end, so that the computer's claw holds it in mid-table.
        const Trascinabile& held = lay({-2.F + static_cast<float>(i) * 1.6F, -3, 0}, /*banknote=*/false);
        wait(0.05);
        fingerDown(10 + i, held.node().position());
    }
    ASSERT_TRUE(within(reaction.y + 0.2F, [&partita, cap] {
        return std::cmp_equal(partita.listaTocchiCPUPresenti.size(), cap);
    }));
    Trascinabile& late = lay({2.5F, 2, 0}, /*banknote=*/false);
    wait(0.1);
    fingerDown(4, late.node().position());  // Held still, so it stays on the table.
    wait(reaction.y + 0.2F);
    for (int i = 0; i < cap; ++i) fingerUp(10 + i);
    ASSERT_TRUE(within(3, [&partita] { return partita.listaTocchiCPUPresenti.empty(); }));
    wait(reaction.y + 0.2F);
    EXPECT_TRUE(late.listaTocchiCPU.empty());
    EXPECT_TRUE(late.node().isActive());
}

TEST_F(MoneyGrab, WithNoClawsAllowedTheComputerNeverGrabs) {
    open(Difficolta::Hard);
    match().rampiniMassimiHardModeCPU = 0;
    Trascinabile& coin = lay({0, 0, 0}, /*banknote=*/false);
    wait(match().PrendiIntervalloTempoReazioneCPU().y + 0.5F);
    EXPECT_TRUE(coin.listaTocchiCPU.empty());
}

TEST_F(MoneyGrab, AfterTheWinningScoreNoSafeTakesMoney) {
    open();
    match().punteggioPerVincere = 1;
    Trascinabile& first = lay({0, -3, 0}, /*banknote=*/false);
    Trascinabile& second = lay({2, 3, 0}, /*banknote=*/false);
    wait(0.1);
    fingerDown(1, first.node().position());
    fingerDown(2, second.node().position());
    fingerMove(1, kRedSafe);
    ASSERT_TRUE(within(2, [&first] { return first.inCassaforte; }));
    EXPECT_TRUE(match().vinto);
    fingerMove(2, kBlueSafe);
    wait(1.5);
    EXPECT_FALSE(second.inCassaforte);
    EXPECT_EQ(match().punteggioBlu, 0);
}

TEST_F(MoneyGrab, MoneyShowsUpEverySpawnTimeUntilFourAreInPlay) {
    start(entry());
    ASSERT_TRUE(within(5, [] { return match().canTap; }));
    const float every = match().sogliaSpawn;
    // The first piece is chosen one spawn time into play and shows one second later.
    EXPECT_FALSE(within(every - 0.1F, [] { return match().moneteInGioco > 0; }));
    ASSERT_TRUE(within(0.3, [] { return match().moneteInGioco == 1; }));
    wait(5 * every + 1.5F);
    EXPECT_EQ(match().moneteInGioco, 4);
    EXPECT_EQ(match().containerSoldi->children().size(), 4U);
}

}  // namespace
}  // namespace brenvale::money_grab
