/*
 * Checks when the rating window appears and what each of its answers leads to. Most tests start
 * from stored counts and dates, ask through `asks` or by winning a match, then start the app again
 * to see what lasted beyond the run.
 */
#include "app/services/ValutaApp.h"
#include "app/services/test/PublishedTest.h"

namespace brenvale {
namespace {

constexpr const char* kWindow = "Rating window";
// The start adds the fifteenth launch, and a first access at tick 0 lies far more than five days
// back.
constexpr const char* kLoyalPlayer = R"({"ValutaApp_accensioni": 14, "ValutaApp_dataPrimoAccesso": "0"})";

class Rating : public PublishedTest {
public:
    static ValutaApp& rating() { return *ValutaApp::Instance(); }
    bool asks() {
        rating().ChiediValutazione();
        wait(0.4);
        return isUp(kWindow);
    }
};

TEST_F(Rating, NeedsFifteenLaunchesAndFiveDays) {
    // This run is the 14th launch and the next start the 15th, so from there on only the date
    // decides.
    start(R"({"ValutaApp_accensioni": 13, "ValutaApp_dataPrimoAccesso": "1000"})");
    EXPECT_FALSE(asks());
    start();
    // One tick short of five full days after tick 1000.
    Application::device().localTicks = [] { return 999 + 5 * ValutaApp::kTickAlGiorno; };
    EXPECT_FALSE(asks());
    Application::device().localTicks = [] { return 1000 + 5 * ValutaApp::kTickAlGiorno; };
    EXPECT_TRUE(asks());
}

TEST_F(Rating, FollowsOnlyARedWinWithNoAdDueAndLaterMeansTheNextRun) {
    start(kLoyalPlayer);
    playMatchWonBy(Giocatore::BLU);
    app().shouldShowAd = true;
    playMatchWonBy(Giocatore::ROSSO);
    // Closes the ad that took the place of the rating window after this red win.
    back();
    EXPECT_FALSE(isUp(kWindow));
    playMatchWonBy(Giocatore::ROSSO);
    tap(NodeNames::kRateLater);
    // The flag of this run blocks the question although launches and days suffice. The next start
    // begins without it.
    EXPECT_FALSE(asks());
    start();
    EXPECT_TRUE(asks());
}

TEST_F(Rating, EachOtherAnswerOpensItsLinkAndEndsTheAskingAndCounting) {
    const std::pair<const char*, std::vector<std::string>> answers[] = {
        {"Rate now", {server.httpUrl("/store/brenvale")}},
        {"Do not rate", {}},
        {"Write to us",
         {"mailto:feedback@publisher.example?subject=What%20I%20don%27t%20like&body=%C3%A8%26cc%3Dx%0A"}},
    };
    for (const auto& [button, opened] : answers) {
        links.clear();
        start(kLoyalPlayer);
        rating().parametriMail.messaggio = "è&cc=x\n";
        ASSERT_TRUE(asks());
        tap(button);
        EXPECT_EQ(links, opened);
        // The window's node has been destroyed, so the reference no longer points to anything.
        EXPECT_FALSE(rating().finestraValutazione);
        start();
        EXPECT_FALSE(asks());
        // The start after the answer returns before counting, so the 15 from the first start
        // remains.
        EXPECT_EQ(Preferences::getInt(ValutaApp::kChiaveAccensioni), 15);
    }
}

TEST_F(Rating, AnUnreadableFirstDateCountsAsNowAndIsWrittenAgain) {
    // One date is no number, one parses but is negative, and the last is a bare JSON number where
    // text is expected.
    for (const std::string date : {R"("yesterday")", R"("-9223372036854775808")", "7"}) {
        start(R"({"ValutaApp_accensioni": 99, "ValutaApp_dataPrimoAccesso": )" + date + "}");
        // The 99 launches suffice, so only the date, replaced by the present moment, holds the
        // question back.
        EXPECT_FALSE(asks()) << date;
        EXPECT_EQ(Preferences::getString(ValutaApp::kChiavePrimoAccesso),
                  std::to_string(rating().dataPrimoAccesso));
    }
}

}  // namespace
}  // namespace brenvale
