/*
 * Follows the offers of other apps, the panel of more games with its video cards, the rating
 * window and the share sheet through the real app. The tests steer by stored launch counts and by
 * changing the device's properties, then look at which windows are up, which links were opened and
 * what was saved. Several also press back, which must close the topmost window before the menu
 * offers to quit.
 */
#include <gmock/gmock.h>

#include "app/services/CrossPromotion.h"
#include "app/services/MoreGames.h"
#include "app/services/SchedaMoreGames.h"
#include "app/services/ValutaApp.h"
#include "app/services/VideoStreaming.h"
#include "app/services/test/PublishedTest.h"
#include "engine/services/Analytics.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace brenvale {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;

class Promotion : public PublishedTest {
public:
    // Playing alone is not enough: during the delay after the start the image still holds the
    // thumbnail.
    static bool showsVideo(const VideoStreaming& video) {
        return video.videoPlayer->isPlaying() && video.rawImage->texture() == video.videoPlayer->texture();
    }
    static SchedaMoreGames& card(std::size_t index) { return *the<MoreGames>().listaSchede.at(index); }

    void openMoreGames() {
        scrollToEnd();
        tap(NodeNames::kMoreGames);
    }
};

TEST_F(Promotion, OffersEachAppOnceWhenItsPlaceHasCome) {
    // With 13 stored launches there is no offer. The next start finds the count this run saved and
    // brings the first one.
    start(R"({"accensioni": 13})");
    EXPECT_FALSE(isUp("Promotion"));
    start();
    EXPECT_TRUE(shows("Balloon Post"));
    EXPECT_TRUE(runUntil([] { return showsVideo(*app().crossPromotion->video); }));
    tap("See the app");
    EXPECT_THAT(links, ElementsAre(server.httpUrl("/store/balloon")));
    EXPECT_FALSE(isUp("Promotion"));

    start();
    // The second app's place is 30, so 29 brings nothing, not even the first app again.
    app().crossPromotion->MostraAppCrossPromotion(29);
    EXPECT_FALSE(isUp("Promotion"));
    app().crossPromotion->MostraAppCrossPromotion(30);
    wait(0.4);
    EXPECT_TRUE(shows("Periscope Pals"));
    tap(NodeNames::kNotInterested);
    expectUsableMenu();
}

TEST_F(Promotion, TheDriverFindsItsWayPastEveryWindow) {
    // Both counts reach 15 in this run and the first access lies far back, so the offer and the
    // rating question are due together.
    start(R"({"accensioni": 14, "ValutaApp_accensioni": 14, "ValutaApp_dataPrimoAccesso": "0"})");
    ASSERT_TRUE(isUp("Promotion"));
    // The ad takes precedence over the rating question, so the first win leads to an ad and the
    // second to the rating window.
    for (const bool adDue : {true, false}) {
        launch();
        app().shouldShowAd = adDue;
        app().Vittoria(Giocatore::ROSSO);
    }
    user().reachGameList();
    // The flag proves that the driver met the rating window and answered "later". The empty list
    // of links further down shows that it followed no offer or ad on its way.
    EXPECT_TRUE(ValutaApp::Instance()->promptMostratoInQuestaSessione);
    app().MostraMoreGames();
    launch();
    EXPECT_TRUE(links.empty());
}

TEST_F(Promotion, TheBackKeyAnswersTheOfferAndTheRatingQuestionInsteadOfOfferingToQuit) {
    start(R"({"accensioni": 14, "ValutaApp_accensioni": 14, "ValutaApp_dataPrimoAccesso": "0"})");
    ASSERT_TRUE(isUp("Promotion"));
    back();
    EXPECT_FALSE(isUp("Promotion"));
    EXPECT_FALSE(menu().IsToastUscitaAttivo());

    launch();
    // A due ad would take the place of the rating window.
    app().shouldShowAd = false;
    app().Vittoria(Giocatore::ROSSO);
    wait(3);
    ASSERT_TRUE(isUp("Rating window"));
    back();
    EXPECT_FALSE(isUp("Rating window"));
    EXPECT_FALSE(menu().IsToastUscitaAttivo());
    // Back counts as "later": it sets the flag for this run and stores no answer.
    EXPECT_TRUE(ValutaApp::Instance()->promptMostratoInQuestaSessione);
    EXPECT_FALSE(Preferences::has(ValutaApp::kChiaveRisposto));
    // No window is left to close, so this press reaches the menu.
    back();
    EXPECT_TRUE(menu().IsToastUscitaAttivo());
}

TEST_F(Promotion, SkipsAnAppThatIsInstalledOrUnfitWithoutMarkingIt) {
    // The submarine counts as already offered and the balloon as installed, which leaves the
    // rocket as the only candidate.
    start(R"({"offered-submarine": 1})");
    DeviceInfo& device = Application::device();
    device.platform = Platform::Android;
    device.isPackageInstalled = [](const std::string& package) { return package.ends_with("balloon"); };
    const auto offers = [&](int memory, GraphicsApi api) {
        device.memoryMegabytes = memory;
        device.graphicsApi = api;
        app().crossPromotion->MostraAppCrossPromotion(45);
        wait(0.4);
        return isUp("Promotion");
    };
    // One megabyte too few fails, then enough memory with the older graphics interface fails too.
    // Only both conditions together let the offer through.
    EXPECT_FALSE(offers(1999, GraphicsApi::OpenGLES3));
    EXPECT_FALSE(offers(2000, GraphicsApi::OpenGLES2));
    ASSERT_TRUE(offers(2000, GraphicsApi::OpenGLES3));
    tap("See the app");
    EXPECT_THAT(links, ElementsAre("market://details?id=example.publisher.rocket"));
    // An app passed over because it is installed is not recorded as offered.
    EXPECT_FALSE(Preferences::has("offered-balloon"));
}

TEST_F(Promotion, ACardsVideoPlaysOnlyWhileItIsInView) {
    start();
    openMoreGames();
    ASSERT_TRUE(
        runUntil([] { return showsVideo(*card(0).videoStreaming) && showsVideo(*card(1).videoStreaming); }));
    // Neither flag is set, so the third card has not even begun to prepare its video, let alone
    // played it.
    EXPECT_FALSE(card(2).videoStreaming->isInizializzando || card(2).videoStreaming->inizializzato);
    tap("Get the app");
    EXPECT_THAT(links, ElementsAre(server.httpUrl("/store/balloon")));

    scrollToEnd("App list");
    EXPECT_TRUE(card(0).videoPlayer->isPaused());
    EXPECT_TRUE(runUntil([] { return showsVideo(*card(2).videoStreaming); }));
    // 1 is the top of the list and 0 its end, so this brings the first card back into view and
    // takes the third out.
    world().findNode("App list")->get<ScrollView>()->setNormalizedPosition(1);
    wait(0.1);
    EXPECT_TRUE(card(0).videoPlayer->isPlaying() && card(2).videoPlayer->isPaused());
}

TEST_F(Promotion, TheBackKeyClosesThePanelOnceItIsInEvenWithALinkThatHangs) {
    // The video's link never answers, so its preparation cannot finish during this test.
    server.setFault(StandInServer::Fault::Silence);
    start();
    app().MostraMoreGames();
    // This press comes while the panel is still moving in and is ignored; the one near the end of
    // the test closes it.
    back();
    ASSERT_TRUE(MoreGames::IsAttivo());

    const VideoStreaming& hanging = *card(1).videoStreaming;
    // The routine is still waiting for the player, and the image shows the thumbnail in the
    // meantime.
    EXPECT_TRUE(hanging.isInizializzando && hanging.rawImage->texture());
    card(1).node().setActive(false);
    // Deactivating the card ends the waiting routine, and its scope guard clears the flag. Without
    // that the card could not start its video again.
    EXPECT_FALSE(hanging.isInizializzando);
    card(1).node().setActive(true);

    back();
    EXPECT_FALSE(MoreGames::IsAttivo() || menu().IsToastUscitaAttivo());
    EXPECT_EQ(run->warnings(), 0);
    expectUsableMenu();
}

TEST_F(Promotion, SharingCopiesItsTextAndIsRecordedLikeAMatch) {
    start();
    std::string clipboard;
    Application::device().copyText = [&clipboard](const std::string& text) {
        clipboard = text;
        return true;
    };
    scrollToEnd();
    tap(NodeNames::kShare);
    tap("Copy");
    EXPECT_EQ(clipboard, "More downloads = More games! " + server.httpUrl("/brenvale/"));
    EXPECT_TRUE(isUp("Copied"));
    back();
    EXPECT_FALSE(ShareSheet::isOpen() || menu().IsToastUscitaAttivo());

    launch(Difficolta::Easy);
    // The pattern needs the share entry to come before that of the match launched after it.
    EXPECT_THAT(Files::read(Analytics::file()).value(),
                ContainsRegex("PulsanteSharePremuto.*\"0\".*SinglePlayer"));
}

}  // namespace
}  // namespace brenvale
