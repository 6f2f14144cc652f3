#include <gmock/gmock.h>

#include "engine/services/Application.h"
#include "engine/services/WebRequest.h"
#include "tests/support/WorldTest.h"
#include "tests/support/runUntil.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {
namespace {

using Fault = StandInServer::Fault;
using Outcome = WebResult::Outcome;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kTestPath = "/Games/ConnectionTest.txt";
// A request with this value goes on waiting for as long as its world lasts.
constexpr int kNoTimeout = 0;
/// Never handed out as a free port, so no other test's server can be there.
constexpr const char* kClosedPort = "http://127.0.0.1:1/";

class Web : public WorldTest {
public:
    Web() { Application::device().publisherFile = server.settingsFile(); }

    static WebResult get(const std::string& url, int timeout = kNoTimeout) {
        const WebRequest request = WebRequest::get(url, timeout);
        EXPECT_TRUE(runUntil([&] { return request.isDone(); }));
        return request.result();
    }

    StandInServer server;
};

TEST_F(Web, GetsOverBothSchemesAndPostsEvenWhenTheHandleIsDropped) {
    EXPECT_EQ(get(server.httpsUrl(kTestPath)).text, "OK");
    EXPECT_EQ(get(server.httpUrl("/Games/Brenvale/NumeroDownloadNecessari.txt")).text, "2000000\n");

    // Each of these signs has a meaning in form encoding or lies outside ASCII, so the text comes
    // back whole only if it was escaped.
    const std::string text = "più dadi & 100% a+b=c\n";
    // The returned handle is dropped at once, and the request must still be sent.
    WebRequest::post(server.httpsUrl("/Games/Brenvale/SuggerimentiBrenvale.php"),
                     WebForm().add("other", "&").add("ValoreCaricato", text), kNoTimeout);
    ASSERT_TRUE(runUntil([&] { return !server.suggestions().empty(); }));
    EXPECT_THAT(server.suggestions(), ElementsAre(text));
}

TEST_F(Web, EveryKindOfBadAnswerIsAFailure) {
    // Cases that name no timeout get none. Silence needs one, since that request would otherwise
    // never be done.
    const struct {
        Fault fault;
        Outcome outcome;
        const char* error;
        int timeout = kNoTimeout;
    } cases[] = {
        {Fault::ServerError, Outcome::HttpError, "500"},
        {Fault::EndlessBody, Outcome::NetworkError, "too large"},
        {Fault::RedirectToFile, Outcome::NetworkError, "protocol"},
        {Fault::RedirectToPlainHttp, Outcome::NetworkError, "protocol"},
        {Fault::Silence, Outcome::NetworkError, "Timeout", 1},
    };
    for (const auto& [fault, outcome, error, timeout] : cases) {
        server.setFault(fault);
        const WebResult result = get(server.httpsUrl(kTestPath), timeout);
        EXPECT_EQ(result.outcome, outcome) << error;
        EXPECT_THAT(result.text, HasSubstr(error));
    }
}

TEST_F(Web, FollowsARedirectFromPlainHttpToHttpOnly) {
    // The same fault fails a request that began over HTTPS: a redirect may not leave encryption,
    // but plain HTTP has none to lose.
    server.setFault(Fault::RedirectToPlainHttp);
    EXPECT_THAT(get(server.httpUrl("/moved")).text, HasSubstr("/brenvale/"));
    server.setFault(Fault::RedirectToFile);
    EXPECT_FALSE(get(server.httpUrl("/moved")).succeeded());
}

TEST_F(Web, RefusesAStrangersCertificateAClosedPortAndOtherSchemes) {
    const StandInServer stranger;
    EXPECT_THAT(get(stranger.httpsUrl(kTestPath)).text, HasSubstr("certificate"));
    // The connection ended over the certificate, before any request was sent.
    EXPECT_EQ(stranger.requestCount(), 0);
    for (const std::string& url :
         {std::string(kClosedPort), "file://" + server.settingsFile(), std::string()})
        EXPECT_EQ(get(url).outcome, Outcome::NetworkError) << url;
}

TEST_F(Web, FramesGoOnAndTheWorldEndsWhileAServerNeverAnswers) {
    server.setFault(Fault::Silence);
    const WebRequest request = WebRequest::get(server.httpsUrl(kTestPath), kNoTimeout);
    // Waiting until the server has the request makes sure that it is under way when the world
    // ends.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    runFrames(10);
    EXPECT_FALSE(request.isDone());
    restartWorld();
    // The handle outlives the world, whose end completes the request as a failure.
    EXPECT_TRUE(request.isDone());
    EXPECT_FALSE(request.result().succeeded());
}

}  // namespace
}  // namespace brenvale
