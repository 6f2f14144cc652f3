/*
 * Plays matches through the shell and checks what launching, scoring, winning and closing leave
 * behind. Waits are counted from the return of launch(), which is already some way into the
 * countdown. expectUsableMenu ends by launching another game, so checks placed after it see that
 * new match.
 */
#include "app/match/Cooldown.h"
#include "app/shell/FasciaPunteggi.h"
#include "app/shell/test/ShellTest.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"

namespace brenvale {
namespace {

using enum Giocatore;
using MatchFlow = ShellTest;

TEST_F(MatchFlow, AVictoryHoldsTheMatchThenClosesItAndCountsTheWin) {
    launch();
    wait(2);
    app().Punto(BLU, 7);
    app().Vittoria(BLU);
    // Once a win is declared, neither leaving nor restarting may cut it short: 1.6 s later the
    // banner and the one level are still there, and by 2.8 s the match has closed.
    user().leaveMatch();
    app().ResettaScenaAttiva();
    wait(1.6);
    EXPECT_TRUE(shows("Blue wins!"));
    EXPECT_EQ(world().findAll<ControllerLivello>().size(), 1U);

    wait(1.2);
    EXPECT_FALSE(app().scenaAttiva);
    // This strip counts matches won, so seven points make one win.
    EXPECT_EQ(app().fasciaPunteggi->scrittaPuntiBlu->text(), "1");
    EXPECT_EQ(app().fasciaPunteggi->scrittaPuntiRosso->text(), "0");
    expectUsableMenu();
    EXPECT_FALSE(shows("Blue wins!"));
    EXPECT_EQ(app().scrittaPuntiBLU->text(), "0");
}

TEST_F(MatchFlow, APulsingScoreSwellsButStaysOnItsTab) {
    launch();
    const UiText& score = *app().scrittaPuntiROSSO;
    const UiRect& tab = *app().UI_gruppoPunteggio;
    const auto width = [&] {
        // Dividing by the tab's scale gives the width in the tab's own units, to compare with its
        // area.
        return score.layout().bounds.width * score.node().worldScale().x / tab.node().worldScale().x;
    };
    // One, two and three digits. The width is read in mid-pulse at 0.12 s and again 0.3 s later as
    // the resting width.
    for (const int points : {8, 88, 188}) {
        app().Punto(ROSSO, points);
        wait(0.12);
        const float swollen = width();
        wait(0.3);
        EXPECT_GT(swollen, 1.1F * width()) << points;
        EXPECT_LT(swollen, tab.area().width) << points;
    }
}

TEST_F(MatchFlow, AClosingMatchCanNeitherWinNorStartACountdown) {
    launch();
    app().ChiudiScena();
    // Both requests arrive while the close is still under way, and neither may take effect.
    the<ControllerLivello>().Vittoria(ROSSO);
    app().AttivaCoolDown();
    wait(0.6);
    EXPECT_EQ(app().vittorieTotali(), 0);
    EXPECT_FALSE(app().vinto || app().cooldown->isPlaying);
    expectUsableMenu();
}

TEST_F(MatchFlow, ClosingUndoesWhateverTheGameChanged) {
    launch();
    // Taken before anything moves, to be compared with the positions in the next match.
    const Vec2 exit = app().UI_gruppoUscita->screenBounds().center();
    const Vec2 score = app().UI_gruppoPunteggio->screenBounds().center();
    Physics2D::setGravity({});
    Time::setScale(0.5F);
    app().MettiUIEsciInAlto();
    app().MettiUIPunteggioInBasso();
    EXPECT_GT(app().UI_gruppoUscita->screenBounds().center().y, 800);
    EXPECT_LT(app().UI_gruppoPunteggio->screenBounds().center().y, 160);
    app().NascondiUIPunteggio();
    // Leaving right after a point closes the match in mid-pulse; the next one must still show the
    // score at scale 0.5.
    app().Punto(ROSSO, 3);
    user().leaveMatch();
    wait(1);

    launch();
    EXPECT_EQ(Physics2D::gravity(), Physics2D::kDefaultGravity);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(app().UI_gruppoUscita->screenBounds().center(), exit);
    EXPECT_EQ(app().UI_gruppoPunteggio->screenBounds().center(), score);
    EXPECT_TRUE(app().UI_gruppoPunteggio->node().isActiveInScene());
    EXPECT_EQ(app().scrittaPuntiROSSO->node().localScale().x, 0.5F);
}

TEST_F(MatchFlow, ARestartDuringTheCountdownCountsTheNewMatchInAfresh) {
    launch(Difficolta::Hard);
    wait(1);
    // Kept to see the reference turn false once the old match is destroyed.
    const Ref<Node> first = app().scenaAttiva;
    app().ResettaScenaAttiva();
    // More than 3 s have passed since the first launch, so a countdown left over from it would
    // have ended by now. The new one ends between 2.1 and 2.4 s after the restart.
    wait(2.1);
    EXPECT_FALSE(first);
    EXPECT_EQ(AppRun::screen(), AppScreen::Match);
    EXPECT_FALSE(the<ControllerLivello>().canTap);
    wait(0.3);
    EXPECT_TRUE(the<ControllerLivello>().canTap);
    EXPECT_EQ(the<ControllerLivello>().impostazioneDifficolta, Difficolta::Hard);
}

TEST_F(MatchFlow, TheCountdownShowsEachDigitAndIgnoresASecondRequest) {
    open();
    int first = 0;
    int second = 0;
    app().AttivaCoolDown([&] { ++first; });
    // A request made during a countdown is dropped, not queued: its action must not run even after
    // the first has ended.
    app().AttivaCoolDown([&] { ++second; });
    // Puts the checks between the changes of sign, at 0.75, 1.25, 1.75 and 2.25 s.
    wait(0.25);
    for (const char* sign : {"3", "2", "1", "GO!"}) {
        EXPECT_EQ(first, 0);
        wait(0.5);
        EXPECT_TRUE(shows(sign)) << sign;
    }
    wait(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(shows("GO!") || app().cooldown->overlay->isActive());

    app().CooldownDevelopment();
    app().TestAttivaCoolDown();
    app().CooldownRelease();
    EXPECT_FLOAT_EQ(app().cooldown->GetDurataComplessiva(), 0.4F);
}

TEST_F(MatchFlow, AGameWithNoTreeLogsAnErrorAndLeavesTheMenuUsable) {
    open();
    app().SelezionaScena({"missing"});
    wait(0.4);
    tap(NodeNames::kTwoPlayers);
    wait(0.6);
    // The fixture's destructor compares the run's errors with this, so the failed launch must log
    // exactly one.
    expectedErrors = 1;
    expectUsableMenu();
}

TEST_F(MatchFlow, ASecondLaunchRequestChangesNothing) {
    open();
    tap(NodeNames::card("0"));
    // The first request wins: the later ones may change neither the level nor the CPU flag.
    app().GiocoPlayerVSCPU(Difficolta::Hard);
    app().GiocoPlayerVSCPU(Difficolta::Easy);
    app().GiocoPlayerVSPlayer();
    wait(1);
    EXPECT_EQ(world().findAll<ControllerLivello>().size(), 1U);
    EXPECT_TRUE(app().CPU);
    EXPECT_EQ(app().impostazioneDifficolta, Difficolta::Hard);
}

TEST_F(MatchFlow, TheBackKeyDuringAMatchBlocksNothing) {
    // The first round is for two players, the second against the computer.
    for (const std::optional<Difficolta> level :
         {std::optional<Difficolta>(), std::optional(Difficolta::Easy)}) {
        open();
        launch(level);
        for (int presses = 0; presses < 4; ++presses) back();
        user().leaveMatch();
        wait(0.6);
        expectUsableMenu();
    }
}

TEST_F(MatchFlow, TurnMarkersAndBlockersTakeThemselvesAwayAndNeverReachTheNextMatch) {
    launch();
    const Vec2 redsEnd{270, 50};
    app().Turno(BLU);
    wait(0.2);
    EXPECT_TRUE(shows("Blue's turn"));
    // During Blue's turn something lies over Red's end and catches touches there; once the marker
    // has gone, the point is free again.
    EXPECT_TRUE(EventSystem::current().nodeAt(redsEnd));
    wait(1.2);
    EXPECT_FALSE(shows("Blue's turn"));
    EXPECT_FALSE(EventSystem::current().nodeAt(redsEnd));

    // This time the match closes while the marker is up, so the close itself must put both nodes
    // away.
    app().Turno(BLU);
    app().ChiudiScena();
    wait(0.6);
    EXPECT_FALSE(app().turnoGiocatoreBlu->isActive() || app().turnoGiocatoreBluBlocco->isActive());
}

TEST_F(MatchFlow, ADueAdWaitsForAVictory) {
    launch();
    // A tenth of a second short, so the ad falls due during the match. Leaving must not use it up:
    // it stays due into the next match, and the timer starts again only after the victory.
    app().timerAd = app().secondiPerMostrarePubblicita - 0.1F;
    wait(0.2);
    user().leaveMatch();
    launch();
    EXPECT_TRUE(app().shouldShowAd);
    app().Vittoria(ROSSO);
    wait(2.8);
    EXPECT_FALSE(app().shouldShowAd);
    EXPECT_LT(app().timerAd, 0.3F);
}

}  // namespace
}  // namespace brenvale
