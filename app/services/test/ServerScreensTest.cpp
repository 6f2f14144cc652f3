/*
 * Exercises the parts of the app that depend on the publisher's server: the install report, the
 * card with download progress, the suggestion panel and the buttons that open pages. Each test
 * sets the server's numbers or faults, starts the app and waits until the requests have ended
 * before it looks at the screen. Stored preferences carry over from one start to the next within a
 * test, which the install report relies on.
 */
#include <gmock/gmock.h>

#include "app/services/DownloadCounter.h"
#include "app/services/NewGameComing.h"
#include "app/services/test/PublishedTest.h"
#include "engine/ui/Slider.h"

namespace brenvale {
namespace {

using Fault = StandInServer::Fault;
using ::testing::ElementsAre;

// Marks the install as already reported, so the counter has nothing left to report in tests about
// other screens.
constexpr const char* kReported = R"({"DownloadCounter_Registrato": 1})";

class ServerScreens : public PublishedTest {
public:
    static NewGameComing& card() { return the<NewGameComing>(); }
    // Covers the connection check and downloads of values; uploads are left out.
    static bool isIdle(const NetworkManager& manager) {
        return !manager.isCheckingConnection && !manager.isScaricandoValore;
    }
    static void awaitCard() {
        ASSERT_TRUE(runUntil([] { return isIdle(*card().networkManager); }, 0));
    }
};

TEST_F(ServerScreens, WithNoPublisherNothingThatNeedsOneIsThere) {
    settingsFile.clear();
    // These counts and the old date would make both the offer and the rating question due, so
    // their absence can only come from the missing publisher.
    start(R"({"accensioni": 99, "ValutaApp_accensioni": 99, "ValutaApp_dataPrimoAccesso": "0"})");
    for (const char* name : {"Next game", NodeNames::kSuggest, NodeNames::kShare, NodeNames::kSite,
                             NodeNames::kMoreGames, "Promotion", "DownloadCounter"})
        EXPECT_FALSE(isUp(name)) << name;
    // A red win would normally bring the rating window, and the next one, with an ad due, an
    // interstitial. Neither may get in the way of the menu here.
    playMatchWonBy(Giocatore::ROSSO);
    app().shouldShowAd = true;
    playMatchWonBy(Giocatore::ROSSO);
    expectUsableMenu();
    EXPECT_EQ(run->warnings(), 0);
}

TEST_F(ServerScreens, TheInstallIsReportedOnceAndOnlyWhenTheServerAnswers) {
    const auto runCounter = [&] {
        start();
        // The manager is idle before its first request as well, so the counter gets time to start
        // one; otherwise the wait below could end at once.
        wait(2);
        ASSERT_TRUE(runUntil([] { return isIdle(the<DownloadCounter>().networkManager); }));
    };
    server.setFault(Fault::ServerError);
    runCounter();
    // A failed report leaves the key unset, so the second run tries again. The third finds the
    // key, and the server's count stays at 1.
    EXPECT_FALSE(Preferences::has(DownloadCounter::kChiaveRegistrato));
    server.setFault(Fault::None);
    runCounter();
    EXPECT_EQ(server.installCount(), 1);
    runCounter();
    EXPECT_EQ(server.installCount(), 1);
}

TEST_F(ServerScreens, TheCardShowsProgressAndRefreshesOnlyInView) {
    // The line break at the end must not spoil the number.
    server.setDownloads("500000\n");
    server.setDownloadsNeeded("1000000");
    start(kReported);
    ASSERT_TRUE(runUntil([] { return card().downloadAttuali > 0 && card().downloadNecessari == 1'000'000; }));
    wait(5);
    // The card lies below the visible part of the list, so its refresh timer has not moved in five
    // seconds.
    EXPECT_EQ(card().timerRefreshAutomatico, 0);

    scrollToEnd();
    EXPECT_TRUE(shows("500,000") && shows("/1,000,000"));
    // 500,000 of 1,000,000 downloads fill half the bar.
    EXPECT_FLOAT_EQ(card().sliderBarraDownload->value(), 0.5F);
    EXPECT_FALSE(card().blocco_gameInDevelopment->isActive());

    for (const Fault fault : {Fault::BinaryBody, Fault::EndlessBody}) {
        server.setFault(fault);
        // Long enough for the next automatic refresh. An answer that cannot be used must leave the
        // last good numbers on the card.
        wait(4.1);
        awaitCard();
        EXPECT_TRUE(shows("500,000") && shows("/1,000,000"));
    }
    server.setFault(Fault::None);
    server.setDownloads("1000000");
    wait(4.1);
    awaitCard();
    // Once the count reaches the goal, the bar gives way to the notice that the game is in
    // development.
    EXPECT_TRUE(card().blocco_gameInDevelopment->isActive());
    EXPECT_FALSE(card().blocco_barraDownload->isActive());

    // 0 of 0 has no quotient; a goal of zero has to show as a full bar.
    card().downloadAttuali = 0;
    card().ValoreDownloadNecessariScaricato("0");
    EXPECT_EQ(card().sliderBarraDownload->value(), 1);
}

TEST_F(ServerScreens, ANegativeCountIsRefusedLikeAnyOtherBadNumber) {
    server.setDownloads("-5");
    server.setDownloadsNeeded("5000");
    start(kReported);
    ASSERT_TRUE(runUntil([] { return card().downloadNecessari == 5000 && isIdle(*card().networkManager); }));
    // The refused count leaves the initial 0. With only the goal known, the card shows neither of
    // its two blocks.
    EXPECT_EQ(card().downloadAttuali, 0);
    EXPECT_FALSE(card().blocco_barraDownload->isActive() || card().blocco_gameInDevelopment->isActive());

    // Whichever answer comes first, a needed count below zero leaves the goal where it was.
    for (const bool countFirst : {true, false}) {
        if (countFirst) card().CalcolaDownload("100");
        card().ValoreDownloadNecessariScaricato("-5");
        if (!countFirst) card().CalcolaDownload("100");
        EXPECT_EQ(card().downloadNecessari, 5000);
        EXPECT_TRUE(card().blocco_barraDownload->isActive());
        EXPECT_FALSE(card().blocco_gameInDevelopment->isActive());
        // 100 of the kept 5,000 is 0.02. Had the goal been replaced by -5, the fraction would be
        // negative.
        EXPECT_FLOAT_EQ(card().sliderBarraDownload->value(), 0.02F);
    }
    scrollToEnd();
    EXPECT_TRUE(shows("100") && shows("/5,000"));
}

TEST_F(ServerScreens, TheCardAsksAgainAfterAMatchCutItsRequestShort) {
    server.setFault(Fault::Silence);
    start(kReported);
    EXPECT_FALSE(card().blocco_barraDownload->isActive() || card().blocco_gameInDevelopment->isActive());
    // Launching a match cuts off the request the silent server has left hanging. Back at the menu
    // the card has to ask anew, or neither block would ever appear.
    launch();
    server.setFault(Fault::None);
    user().leaveMatch();
    EXPECT_TRUE(runUntil([] { return card().blocco_barraDownload->isActive(); }));
}

TEST_F(ServerScreens, ASuggestionArrivesThoughItsPanelHasClosed) {
    server.setFault(Fault::Silence);
    start(kReported);
    scrollToEnd();
    // The ampersand and the accented letter check that the text survives encoding on its way to
    // the server.
    for (const char* idea : {"Bocce & più", "Darts"}) {
        tap(NodeNames::kSuggest);
        tap("Suggestion field");
        InputQueue::type(idea);
        wait(0.1);
        tap("Send");
        // The panel closes while the server is still silent, so sending must not depend on the
        // panel staying open.
        EXPECT_FALSE(isUp("Suggestion panel"));
        wait(3);
    }
    server.setFault(Fault::None);
    ASSERT_TRUE(runUntil([&] { return server.suggestions().size() == 2; }));
    EXPECT_THAT(server.suggestions(), ::testing::UnorderedElementsAre("Bocce & più", "Darts"));
}

TEST_F(ServerScreens, TheSiteAndTutorialButtonsOpenThePublishersPages) {
    start();
    tap(NodeNames::card("1"));
    tap("Tutorial");
    back();
    scrollToEnd();
    tap(NodeNames::kSite);
    // The links stand in the order of the taps, the tutorial before the site.
    EXPECT_THAT(links, ElementsAre(server.httpUrl("/tutorials/"), server.httpUrl("/brenvale/")));
}

}  // namespace
}  // namespace brenvale
