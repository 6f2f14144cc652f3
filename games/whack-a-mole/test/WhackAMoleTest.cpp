#include <algorithm>
#include <vector>

#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"
#include "app/shell/Controller.h"
#include "engine/render/SpriteRenderer.h"
#include "games/whack-a-mole/BucaTalpa.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"
#include "games/whack-a-mole/entry.h"
#include "games/whack-a-mole/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::whack_a_mole {
namespace {

using Posizione = BucaTalpa::PosizioneTalpa;

constexpr float kNever = 1e6F;

struct WhackAMole : GameTest<ControllerWhackAMole> {
    /// Play opens with no pop-ups of its own, so that a test raises every mole itself.
    void startQuiet(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        match().intervalloTempoFacile = {kNever, kNever};
        match().intervalloTempoDifficile = {kNever, kNever};
        match().sogliaTempo = kNever;
    }
    static BucaTalpa& hole(int index) { return *match().buche.at(static_cast<std::size_t>(index)); }
    static Vec3 centre(int index) { return hole(index).node().position(); }
    /// Raises a mole and lets it get up.
    void raise(int index, Giocatore colour) {
        hole(index).EsciTalpa(colour);
        wait(hole(index).velocitaEntrata + 0.05);
    }
    static bool isFree(int index) {
        return std::ranges::find(match().listaTalpeNascoste,
                                 match().buche.at(static_cast<std::size_t>(index))) !=
               match().listaTalpeNascoste.end();
    }
    /// The hole that the latest pop-up raised: the one that has left the free list.
    static int raised() {
        for (int index = 0; index < kHoles; ++index) {
            if (!isFree(index)) return index;
        }
        return -1;
    }
};

TEST_F(WhackAMole, AHitScoresForTheBandanaWhoeverTapsAndOnlyWhileTheMoleIsUp) {
    startQuiet();
    ASSERT_EQ(match().listaTalpeNascoste.size(), kHoles) << "every hole opens before play does";

    // A tap on a mole that is still on its way up misses.
    hole(4).EsciTalpa(Giocatore::BLU);
    tap(centre(4));
    EXPECT_EQ(match().punteggioBlu, 0);
    wait(hole(4).velocitaEntrata);

    // Red's finger on a blue mole, at the edge of its reach, scores for blue.
    tap(centre(4) + Vec3{0, -match().raggioBuca * 0.99F, 0});
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(hole(4).posizioneTalpa, Posizione::Stordita);
    EXPECT_TRUE(hole(4).occhioSX->isActive());
    EXPECT_EQ(hole(4).bandana->color().a, 0) << "a stunned mole has lost its bandana";

    // A stunned mole cannot be hit again, and a tap on nothing scores nothing.
    tap(centre(4));
    tap(centre(4) + Vec3{match().raggioBuca * 1.05F, 0, 0});
    EXPECT_EQ(match().punteggioBlu, 1);

    // After a second stunned it goes down, and its hole is free again at once.
    EXPECT_FALSE(isFree(4));
    ASSERT_TRUE(within(1.1, [] { return isFree(4); }));
    EXPECT_EQ(hole(4).posizioneTalpa, Posizione::Transizione);
    wait(hole(4).velocitaEntrata);
    EXPECT_TRUE(hole(4).IsNascosta());
}

TEST_F(WhackAMole, ATapTestsOnlyTheFirstHoleInReach) {
    startQuiet();
    // Reach enough for a point between holes 0 and 1 to be near both.
    match().raggioBuca = kHoleSpacing.x;
    raise(1, Giocatore::ROSSO);
    const Vec3 between = (centre(0) + centre(1)) * 0.5F;
    tap(between);
    EXPECT_EQ(match().punteggioRosso, 0) << "hole 0 comes first and is empty, so the tap misses";
    hole(0).EsciTalpa(Giocatore::BLU);
    wait(hole(0).velocitaEntrata + 0.05);
    tap(between);
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
}

TEST_F(WhackAMole, ThePaceFollowsTheBlueMolesAndAFullFieldRaisesNothing) {
    startQuiet();
    ControllerWhackAMole& game = match();

    // At the start a mole stays up 1.35 to 1.9 s, and pop-ups keep the slow range.
    game.prossimoColore = Giocatore::ROSSO;
    game.Sbuca();
    const int first = raised();
    ASSERT_GE(first, 0);
    EXPECT_EQ(game.talpeRosseUscite, 1);
    EXPECT_EQ(game.prossimoColore, Giocatore::BLU);
    EXPECT_EQ(game.difficolta, 0);
    EXPECT_GE(hole(first).vita, 1.35F);
    EXPECT_LE(hole(first).vita, 1.9F);
    wait(hole(first).velocitaEntrata + 1.3);
    EXPECT_TRUE(hole(first).IsFuori());
    EXPECT_TRUE(within(0.65, [first] { return isFree(first); })) << "it goes down once its time is up";

    // Once the blue moles reach the full count, the pace is at its fastest: 0.35 to 0.9 s up.
    game.talpeBluUscite = game.difficoltaMassima - 1;
    game.prossimoColore = Giocatore::BLU;
    wait(hole(first).velocitaEntrata);
    game.Sbuca();
    EXPECT_EQ(game.difficolta, 1);
    EXPECT_EQ(game.intervalloTempo, game.intervalloTempoDifficile);
    const int second = raised();
    ASSERT_GE(second, 0);
    EXPECT_GE(hole(second).vita, 0.35F);
    EXPECT_LE(hole(second).vita, 0.9F);

    // Halfway there, the range is halfway between.
    game.talpeBluUscite = game.difficoltaMassima / 2 - 1;
    game.prossimoColore = Giocatore::BLU;
    game.Sbuca();
    EXPECT_FLOAT_EQ(game.difficolta, 0.5F);
    EXPECT_FLOAT_EQ(game.intervalloTempo.x,
                    (game.intervalloTempoFacile.x + game.intervalloTempoDifficile.x) / 2);

    // With every hole busy, a pop-up raises nothing and counts no mole.
    for (int index = 0; index < kHoles; ++index) {
        if (isFree(index)) hole(index).EsciTalpa(Giocatore::ROSSO);
    }
    const int red = game.talpeRosseUscite;
    const int blue = game.talpeBluUscite;
    game.EsciTalpa();
    EXPECT_EQ(game.talpeRosseUscite, red);
    EXPECT_EQ(game.talpeBluUscite, blue);
}

TEST_F(WhackAMole, TheComputerTapsBlueMolesSoonerAndTruerTheStrongerItIs) {
    startQuiet(Difficolta::Hard);
    ControllerWhackAMole& game = match();
    const ToccoVirtuale& finger = *game.toccoCPU;

    // At full strength: the exact middle, 0.2 s after the mole starts up.
    game.ImpostaDifficolta(1);
    game.prossimoColore = Giocatore::BLU;
    game.Sbuca();
    const int hit = raised();
    EXPECT_EQ(finger.node().position(), centre(hit));
    wait(0.15);
    EXPECT_FALSE(finger.isTapping);
    EXPECT_TRUE(within(0.1, [&finger] { return finger.isTapping; }));
    wait(0.05);
    EXPECT_EQ(game.punteggioBlu, 1);

    // It never reaches for a red mole.
    const Vec3 resting = finger.node().position();
    wait(1.2);
    game.Sbuca();
    EXPECT_EQ(finger.node().position(), resting);

    // At strength 0: up to 1.5 hole radii off the middle, and 1.7 s after.
    wait(1.5);
    game.ImpostaDifficolta(0);
    game.prossimoColore = Giocatore::BLU;
    const std::vector<Ref<BucaTalpa>> before = game.listaTalpeNascoste;
    game.Sbuca();
    Ref<BucaTalpa> weak;
    for (const Ref<BucaTalpa>& candidate : before) {
        if (std::ranges::find(game.listaTalpeNascoste, candidate) == game.listaTalpeNascoste.end())
            weak = candidate;
    }
    ASSERT_TRUE(weak);
    const Vec3 off = finger.node().position() - weak->node().position();
    EXPECT_LE(off.length(), game.raggioBuca * 1.5F + 1e-4F);
    wait(1.65);
    EXPECT_FALSE(finger.isTapping);
    EXPECT_TRUE(within(0.1, [&finger] { return finger.isTapping; }));
}

TEST_F(WhackAMole, TheWinningHitStopsPlayAtOnceAndTheBannerFollowsASecondLater) {
    startQuiet();
    match().punteggioRosso = match().punteggioPerVincere - 1;
    raise(7, Giocatore::ROSSO);
    tap(centre(7));
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().canTap);
    wait(0.9);
    EXPECT_EQ(the<Controller>().vittorieRosse, 0);
    EXPECT_TRUE(within(0.2, [] { return the<Controller>().vittorieRosse == 1; }));
}

}  // namespace
}  // namespace brenvale::whack_a_mole
