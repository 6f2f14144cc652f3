#include "app/services/AdManager.h"
#include "app/services/test/PublishedTest.h"

namespace brenvale {
namespace {

class Ads : public PublishedTest {
public:
    static AdManager& ads() { return *AdManager::Instance(); }
    void showRewarded() {
        ads().ShowRewardedAd([this] { outcomes += "won "; }, [this] { outcomes += "lost "; });
    }
    static void awaitEnd() {
        ASSERT_TRUE(runUntil([] { return !advertising().isShowing(); }, 0.1));
    }

    std::string outcomes;
};

TEST_F(Ads, ADueInterstitialFollowsAVictoryFiveTimesARun) {
    start();
    playMatchWonBy(Giocatore::BLU);
    EXPECT_FALSE(advertising().isShowing());
    app().shouldShowAd = true;
    playMatchWonBy(Giocatore::BLU);
    EXPECT_TRUE(shows("Advertisement"));
    tap("Ad link");
    EXPECT_EQ(links, std::vector{server.httpUrl("/store/balloon")});
    wait(5);
    EXPECT_FALSE(advertising().isShowing());

    // The interstitial after the victory was request 1, so 2 to 5 still show and 6 is refused.
    // Back closes an ad that is up; with none it reaches the menu and raises the exit toast, which
    // confirms the refusal.
    for (int request = 2; request <= 6; ++request) {
        ads().ShowAd();
        EXPECT_EQ(advertising().isShowing(), request <= 5);
        back();
        EXPECT_EQ(menu().IsToastUscitaAttivo(), request > 5);
    }
}

TEST_F(Ads, ARewardedVideoReportsOnceAndOnlyIfItWasShown) {
    start();
    showRewarded();
    awaitEnd();
    showRewarded();
    wait(0.3);
    // The first video ran to its end and won; this one is left after 0.3 seconds and loses.
    tap("Skip the ad");
    EXPECT_EQ(outcomes, "won lost ");
    EXPECT_EQ(run->warnings(), 0);

    // A request refused for want of a connection, or because the two videos already shown fill the
    // limit of 2, calls neither callback, so `outcomes` stays as it was.
    ads().simulaConnessioneAssente = true;
    showRewarded();
    ads().ShowAd();
    ads().simulaConnessioneAssente = false;
    ads().rewardedAdMassimiInUnaSessione = 2;
    showRewarded();
    EXPECT_FALSE(advertising().isShowing());
    EXPECT_EQ(outcomes, "won lost ");
}

TEST_F(Ads, ASuccessCallbackMayAskForTheNextVideo) {
    start();
    // The outer callback adds no text itself, so the single "won " comes from the second video.
    // The wait spans both, as the second is showing by the time the first has ended.
    ads().ShowRewardedAd([this] { showRewarded(); });
    awaitEnd();
    EXPECT_EQ(outcomes, "won ");
}

TEST_F(Ads, ABrokenClipFailsAndAMissingFileIsNeverReady) {
    // The clip names the settings file itself, which exists but is no video, so it fails only when
    // played. The picture does not exist, which costs one warning at the start and leaves no
    // interstitial ready.
    useSettings(
        R"({"ads": {"rewardedVideo": {"clip": "publisher.json"}, "interstitial": {"picture": "none.png"}}})");
    start();
    EXPECT_EQ(run->warnings(), 1);
    EXPECT_FALSE(ads().CheckAd());
    showRewarded();
    awaitEnd();
    EXPECT_EQ(outcomes, "lost ");
    expectUsableMenu();
}

TEST_F(Ads, APictureThatBreaksOffFails) {
    const std::string poster = Files::read(StandInServer::samples() + "/poster.png").value();
    // The first half of the bytes still begins like a picture, so the fault appears only while it
    // is being decoded.
    ASSERT_TRUE(Files::write(data.path() + "/half.png", poster.substr(0, poster.size() / 2)));
    useSettings(R"({"ads": {"rewardedVideo": {"picture": "half.png"}}})");
    start();
    showRewarded();
    ASSERT_TRUE(runUntil([] { return !advertising().isShowing(); }, 0));
    EXPECT_EQ(outcomes, "lost ");
}

}  // namespace
}  // namespace brenvale
