/*
 * Plays matches of minigolf and checks pulls, braking, holing, turns, tracks and the winning rule.
 * The usual path is to start a match, call ready() to put a chosen side on the tee, shoot with
 * Lancia or a finger, and wait for the match's own fields to show the outcome. Some tests skip the
 * physics and call PallaFerma or PallaInBuca themselves. The helpers wait on isCambiandoTurno,
 * because the turn routine places ball, hole and track and could overwrite what a test sets too
 * early.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "games/minigolf/ControllerMinigolf.h"
#include "games/minigolf/entry.h"
#include "games/minigolf/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::minigolf {
namespace {

using enum Giocatore;

struct Minigolf : GameTest<ControllerMinigolf> {
    static Body2D& ball() { return *match().pallinaRigid; }
    static Vec3 ballAt() { return match().pallinaTrans->position(); }

    // Below any index of listaPiste, so it cannot be mistaken for a track.
    static constexpr int kSameTrack = -1;

    /// Play is open and the turn routine has ended, with `shooter` on the tee of `track`.
    void ready(Giocatore shooter, int track = kSameTrack) {
        within(5, [] { return !match().isCambiandoTurno && match().canTap; });
        ControllerMinigolf& golf = match();
        if (track != kSameTrack && track != golf.pistaCorrente) {
            // Swaps the tracks by hand, the old one out before pistaCorrente changes, then gives
            // them half a second to settle.
            golf.listaPiste.at(static_cast<std::size_t>(golf.pistaCorrente))->Esci();
            golf.pistaCorrente = track;
            golf.listaPiste.at(static_cast<std::size_t>(track))->Entra();
            wait(0.5);
        }
        // The side comes first: PosizionaBucaPalla puts the ball on the shooter's tee and the hole
        // on the other.
        golf.turno = shooter;
        golf.PosizionaBucaPalla();
        golf.SbloccaPalla();
    }

    /// The next shot is on its tee, waiting for a finger or the computer.
    void nextShot() {
        // Waits for the change to begin; without this the next wait could pass at once, before the
        // routine had started.
        within(3, [] { return match().isCambiandoTurno; });
        // A shot under way counts too, as the computer may shoot without waiting for a finger.
        within(3, [] { return !match().isCambiandoTurno || match().IsTiroInCorso(); });
    }
};

TEST_F(Minigolf, EveryTracksPerfectPointHolesWithEveryLevelsLongestPull) {
    for (const Difficolta level : {Difficolta::Easy, Difficolta::Medium, Difficolta::Hard}) {
        start(entry());
        ControllerMinigolf& golf = match();
        golf.CPU = true;
        golf.impostazioneDifficolta = level;
        ASSERT_GE(golf.listaPiste.size(), 6U);
        for (int track = 0; track < static_cast<int>(golf.listaPiste.size()); ++track) {
            SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(level) << ", track " << track);
            ready(BLU, track);
            // Points pile up over the tracks of one match, so a holed ball shows as a rise in the
            // score.
            const int before = golf.punteggioBlu;
            // Lancia takes the point where the finger lets go, not a direction; the ball leaves
            // the opposite way.
            golf.Lancia(
                golf.listaPiste.at(static_cast<std::size_t>(track))->posizioneLancioCpuPerfetto->position());
            EXPECT_TRUE(within(20, [&golf, before] { return golf.punteggioBlu > before; }));
            // The shot has to close before ready() brings in another track.
            EXPECT_TRUE(within(3, [&golf] { return !golf.IsTiroInCorso(); }));
        }
    }
}

// All six shots share one match, with the computer's part and level switched between them.
TEST_F(Minigolf, APullIsRaisedToTheShortestAndCutToTheShootersLongest) {
    const struct {
        const char* name;
        bool computer;
        Difficolta level;
        float pull;
    } shots[] = {
        {"short", false, Difficolta::Easy, 0.7F},
        {"middling", false, Difficolta::Easy, 3},
        {"long", false, Difficolta::Easy, 9},
        {"computer, easy", true, Difficolta::Easy, 9},
        {"computer, medium", true, Difficolta::Medium, 9},
        {"computer, hard", true, Difficolta::Hard, 9},
    };
    start(entry());
    ControllerMinigolf& golf = match();
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        golf.CPU = shot.computer;
        golf.impostazioneDifficolta = shot.level;
        ready(BLU, 0);
        const float longest = !shot.computer                     ? golf.potenzaMassima
                              : shot.level == Difficolta::Easy   ? golf.potenzaMassimaCPUEasy
                              : shot.level == Difficolta::Medium ? golf.potenzaMassimaCPUMedium
                                                                 : golf.potenzaMassimaCPUHard;
        // Straight along the tee's row, towards a side rail.
        golf.Lancia(ballAt() - Vec3{shot.pull, 0, 0});
        // With tree.cpp's values, a pull of 0.7 is raised to 1 and gives 5 units a second; a pull
        // of 9 is cut to 5 for a person, giving 25, and to 3.5 for the easy computer, giving 17.5.
        const float expected = std::clamp(shot.pull, golf.potenzaMinima, longest) * golf.modificatorePotenza;
        EXPECT_NEAR(ball().velocity().x, expected, 1e-3F);
        EXPECT_EQ(ball().velocity().y, 0);
        EXPECT_FALSE(golf.touchableSfondo->isEnabled());
        // Ends the shot by hand rather than waiting for the ball to run out.
        golf.PallaFerma();
    }
}

TEST_F(Minigolf, LettingGoOnTheBallIsNoShotAndOnlyTheFingerThatTookItShoots) {
    start(entry());
    ready(ROSSO);
    const Vec3 tee = ballAt();
    fingerDown(1, tee);
    // About 0.14 units from the ball's centre, well inside its radius of 0.45.
    fingerMove(1, tee + Vec3{0.1F, -0.1F, 0});
    fingerUp(1);
    wait(0.2);
    EXPECT_EQ(ball().speed(), 0);
    EXPECT_FALSE(match().IsTiroInCorso());
    EXPECT_EQ(match().turno, ROSSO);

    fingerDown(1, tee);
    fingerMove(1, tee - Vec3{0, 3, 0});
    // A second finger goes down and up elsewhere while the first still holds the ball, which must
    // stay held.
    fingerDown(2, tee + Vec3{4, 6, 0});
    fingerUp(2);
    EXPECT_TRUE(match().pallinaPresa);
    EXPECT_EQ(ball().speed(), 0);
    fingerUp(1);
    // Pulled 3 units down, the ball goes up at 3 * 5 = 15 units a second.
    EXPECT_NEAR(ball().velocity().y, 3 * match().modificatorePotenza, 0.05F);
}

TEST_F(Minigolf, ABallThatComesToRestEndsItsShot) {
    start(entry());
    ready(ROSSO);
    match().Lancia(ballAt() - Vec3{2, 0, 0});
    wait(0.1);
    // A tenth of a second in, the bounces that start the braking are not used up, so rest alone
    // has to end the shot.
    ball().setVelocity({});  // Wedged.
    EXPECT_TRUE(within(2, [] { return match().turno == BLU; }));
    EXPECT_FALSE(match().IsTiroInCorso());
    nextShot();
    EXPECT_TRUE(match().touchablePallina->isEnabled());
}

TEST_F(Minigolf, TheBallIsBrakedFromItsLastBounceAndTheHoleIsNoBounce) {
    start(entry());
    ready(ROSSO);
    ControllerMinigolf& golf = match();
    // Across the course and back, between the side rails.
    golf.Lancia(ballAt() - Vec3{4, 0, 0});
    // With four bounces allowed, the third must leave the ball unbraked and the fourth must start
    // the braking.
    within(10, [&golf] { return golf.rimbalzi == golf.rimbalziPrimaDiFermarsi - 1; });
    EXPECT_FALSE(golf.isFrenando);
    EXPECT_EQ(ball().drag(), 0);
    within(10, [&golf] { return golf.rimbalzi == golf.rimbalziPrimaDiFermarsi; });
    EXPECT_TRUE(golf.isFrenando);
    // Halfway through the braking the drag is still rising, so it lies strictly between 0 and
    // kDragFrenata.
    wait(golf.tempoFrenata / 2);
    EXPECT_GT(ball().drag(), 0);
    EXPECT_LT(ball().drag(), ControllerMinigolf::kDragFrenata);
    EXPECT_TRUE(within(golf.tempoFrenata, [&golf] { return !golf.IsTiroInCorso(); }));
    // Drag left over here would slow the next shot.
    EXPECT_EQ(ball().drag(), 0);
    EXPECT_EQ(golf.turno, BLU);

    // Straight down the middle of the slalom, and in.
    ready(ROSSO, 4);
    golf.Lancia(ballAt() - Vec3{0, 4, 0});
    EXPECT_TRUE(within(5, [&golf] { return golf.punteggioRosso == 1; }));
    // The hole's trigger was entered, yet no bounce was counted.
    EXPECT_EQ(golf.rimbalzi, 0);
}

TEST_F(Minigolf, AHoledBallEndsTheShotAtOnceEvenWhileBraking) {
    start(entry());
    ready(ROSSO);
    ControllerMinigolf& golf = match();
    golf.Lancia(ballAt() - Vec3{4, 0, 0});
    within(10, [&golf] { return golf.isFrenando; });
    // Only 0.2 of the 1.5 seconds of braking have passed, so its routine is still running when the
    // ball is holed.
    wait(0.2);
    golf.PallaInBuca();
    const float drag = ball().drag();
    // Time enough for a braking routine that had not stopped to raise the drag again.
    wait(0.3);
    EXPECT_EQ(golf.punteggioRosso, 1);
    EXPECT_FALSE(golf.IsTiroInCorso());
    EXPECT_LT(drag, ControllerMinigolf::kDragFrenata);
    EXPECT_EQ(ball().drag(), 0);
    EXPECT_EQ(golf.turno, BLU);
}

// Shots count from 0, so 7 is the eighth. Shots 5 and 6 come too early even for a lead of four,
// 3-2 is a lead of only one, and shot 8 opens a round, so a lead of three must wait for the other
// side's putt.
TEST_F(Minigolf, ALeadWinsOnlyFromTheEighthShotAndAfterBothHaveShot) {
    const struct {
        int shot;
        int red;
        int blue;
        std::optional<Giocatore> winner;
    } ends[] = {
        {5, 4, 0, std::nullopt}, {6, 4, 0, std::nullopt}, {7, 3, 2, std::nullopt},
        {7, 3, 1, ROSSO},        {9, 0, 3, BLU},          {8, 0, 3, std::nullopt},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(testing::Message() << "shot " << end.shot << ", " << end.red << "-" << end.blue);
        start(entry());
        ready(ROSSO);
        match().numeroTurno = end.shot;
        match().punteggioRosso = end.red;
        match().punteggioBlu = end.blue;
        match().PallaFerma();
        // The count moves on only if the match does.
        EXPECT_EQ(match().numeroTurno, end.winner ? end.shot : end.shot + 1);
        // Where nobody should win, this lets the whole second pass to show that no winner appears.
        within(1, [] { return winnerOnDisplay().has_value(); });
        EXPECT_EQ(winnerOnDisplay(), end.winner);
    }
}

// No shot scores, so the match stays level and cannot end within the fourteen shots.
TEST_F(Minigolf, TurnsAlternateAndTracksChangeAfterEveryPairWithoutRepeating) {
    start(entry());
    ControllerMinigolf& golf = match();
    EXPECT_EQ(golf.pistaCorrente, 0);
    std::vector<int> tracks;
    for (int shot = 0; shot < 14; ++shot) {
        ready(golf.turno);  // Leaves the tees as the routine set them.
        EXPECT_EQ(golf.numeroTurno, shot);
        EXPECT_TRUE(isNear(ballAt().xy(), golf.PosizioneDi(golf.turno).xy(), 1e-4F));
        EXPECT_TRUE(isNear(golf.buca->position().xy(), golf.PosizioneDi(Inverso(golf.turno)).xy(), 1e-4F));
        // Even shots open a pair and note its track; the odd shot after must find the same one.
        if (shot % 2 == 0) tracks.push_back(golf.pistaCorrente);
        EXPECT_EQ(golf.pistaCorrente, tracks.back());
        const Giocatore shooter = golf.turno;
        golf.PallaFerma();
        nextShot();
        EXPECT_EQ(golf.turno, Inverso(shooter));
    }
    // Fourteen shots note seven tracks, and these must cover the whole list.
    const std::set<int> firstRound(tracks.begin(), tracks.end());
    EXPECT_EQ(firstRound.size(), golf.listaPiste.size());
    EXPECT_EQ(tracks.front(), 0);
}

TEST_F(Minigolf, TheComputerShootsAloneNearItsPerfectPointAndRedCannotTakeItsShot) {
    // The seed decides who opens, so seeds are tried until blue, the computer's side, has the
    // first shot.
    for (std::uint64_t seed = 1;; ++seed) {
        launch(entry(), Difficolta::Medium, {.seed = seed});
        wait(0.1);
        if (IsBlu(match().turno)) break;
    }
    ControllerMinigolf& golf = match();
    EXPECT_FALSE(golf.touchablePallina->isEnabled());
    EXPECT_FALSE(golf.touchableSfondo->isEnabled());
    const Vec3 tee = golf.PosizioneDi(BLU);
    fingerDown(1, tee);
    // A proper pull for blue, who shoots down the course, yet it must not take the ball.
    fingerMove(1, tee + Vec3{0, 3, 0});
    EXPECT_FALSE(golf.pallinaPresa);
    fingerUp(1);

    const Vec3 perfect = golf.listaPiste.front()->posizioneLancioCpuPerfetto->position();
    const float error = 2 * golf.difficoltaCalcolataInversa;
    ASSERT_TRUE(within(3, [&golf] { return golf.IsTiroInCorso(); }));
    // The release point, from the shot.
    const Vec2 shot = ball().velocity() / golf.modificatorePotenza;
    // The speed may have been cut to the longest pull, so it gives only the line; the distance
    // back along it is the perfect point's own.
    const Vec2 release = tee.xy() - shot.normalized() * distance(tee.xy(), perfect.xy());
    EXPECT_LT(distance(release, perfect.xy()), error + 0.1F);
    EXPECT_LE(shot.length(), golf.potenzaMassimaCPUMedium + 1e-3F);
}

}  // namespace
}  // namespace brenvale::minigolf
