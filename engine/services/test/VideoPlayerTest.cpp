#include "engine/render/Texture.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/ScratchFolder.h"
#include "engine/services/VideoPlayer.h"
#include "tests/support/WorldTest.h"
#include "tests/support/runUntil.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {
namespace {

class Video : public WorldTest {
public:
    // Members are built before this body runs, so the player already exists here. The settings are
    // still in time, as no test has opened a link yet.
    Video() { Application::device().publisherFile = server.settingsFile(); }

    // The caller sets the clip or link first; this starts it and waits for the failure.
    void expectFailure(const char* reason) {
        player->play();
        EXPECT_TRUE(runUntil([&] { return player->hasFailed(); }, 0.1)) << reason;
        EXPECT_EQ(takeWarnings(reason), 1) << reason;
    }

    StandInServer server;
    const std::string clip = StandInServer::samples() + "/small.mp4";
    const Ref<VideoPlayer> player = makeNode("Video").add<VideoPlayer>();
};

TEST_F(Video, AClipWaitsOnItsFirstPicturePausesAndEnds) {
    player->setClip(clip).prepare();
    ASSERT_TRUE(runUntil([&] { return player->isPrepared(); }));
    // Prepared but not played, the clip must stay at 0 however many frames pass.
    runFrames(5);
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(player->texture()->width(), 96);
    EXPECT_NEAR(player->length(), 4, 0.05);

    player->play();
    ASSERT_TRUE(runUntil([&] { return player->time() > 0.5; }));
    player->pause();
    const double pausedAt = player->time();
    runFrames(30);
    EXPECT_EQ(player->time(), pausedAt);

    player->play();
    ASSERT_TRUE(runUntil([&] { return player->hasEnded(); }, 0.1));
    EXPECT_NEAR(player->time(), 4, 0.05);
}

TEST_F(Video, AWebMLinkIsFetchedOnceAndLoops) {
    player->setLink(server.httpsUrl("/samples/small.webm")).setLoop(true).play();
    // The time runs on over the rounds instead of starting again at each.
    ASSERT_TRUE(runUntil([&] { return player->time() > 5; }, 0.1));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(Video, BrokenClipsAndLinksFail) {
    const ScratchFolder folder;
    const std::string whole = Files::read(clip).value();
    // The second text is a playlist that names a good clip, and it must be refused rather than
    // followed. The third is a real clip cut in half.
    const std::pair<std::string, const char*> files[] = {
        {"", "not an MP4"},
        {"ffconcat version 1.0\nfile " + clip + "\n", "not an MP4"},
        {whole.substr(0, whole.size() / 2), "damaged"},
    };
    for (const auto& [content, reason] : files) {
        ASSERT_TRUE(Files::write(folder.path() + "/clip.mp4", content));
        player->setClip(folder.path() + "/clip.mp4");
        expectFailure(reason);
    }
    player->setClip(folder.path());
    expectFailure("no such file");
    // The clip exists and plays from its path, so it is the scheme that is refused.
    player->setLink("file://" + clip);
    expectFailure("Not an http");
    player->setLink(server.httpUrl("/samples/none.mp4"));
    expectFailure("404");

    Application::device().videoPlugin = folder.path() + "/none.so";
    player->setClip(clip);
    expectFailure("plug-in");
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(Video, NeitherClosingNorQuittingWaitsForASilentServer) {
    server.setFault(StandInServer::Fault::Silence);
    const std::string link = server.httpUrl("/samples/rocket.mp4");
    player->setLink(link).play();
    // Two players wait on the server: one is closed with its node, the other is left for the
    // restart to end.
    makeNode("Other").add<VideoPlayer>()->setLink(link).play();
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 2; }));
    player->node().destroy();
    runFrames(2);
    restartWorld();
    // Downloads given up in this way are not reported as failures.
    EXPECT_EQ(takeWarnings(), 0);
}

}  // namespace
}  // namespace brenvale
