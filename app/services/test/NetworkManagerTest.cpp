/*
 * Checks `NetworkManager` against a local server that can be told to fail or keep silent, and the
 * strict reading and grouping of numbers in `TestoNumerico`. `askEverything` starts one request of
 * each kind, the callbacks write to `heard`, and `isIdle` tells when all three have ended.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/services/NetworkManager.h"
#include "app/services/TestoNumerico.h"
#include "engine/services/Application.h"
#include "tests/support/WorldTest.h"
#include "tests/support/runUntil.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {
namespace {

using Fault = StandInServer::Fault;
using ::testing::UnorderedElementsAre;

// An empty component, there only so that the tests can disable it or deactivate its node.
class Owner final : public Component {};

class Network : public WorldTest {
public:
    Network() { Application::device().publisherFile = server.settingsFile(); }

    void askEverything() {
        manager.CheckConnection([this] { heard.emplace_back("online"); },
                                [this] { heard.emplace_back("offline"); });
        manager.ScaricaValore(Indirizzi::NumeroDownload(), note("got "), note("not got "));
        EventoParametroStringa sent;
        EventoParametroStringa notSent;
        manager.CaricaValore(Indirizzi::Suggerimenti(), "darts", sent.bind(note("sent")),
                             notSent.bind(note("not sent ")));
    }

    // The text handed to the callback is appended to the label, so "got 42" proves both which
    // callback ran and what it received.
    NetworkManager::AzioneTesto note(const char* what) {
        return [this, what](const std::string& text) { heard.push_back(what + text); };
    }

    bool isIdle() const {
        return !manager.isCheckingConnection && !manager.isScaricandoValore && !manager.isCaricandoValore;
    }

    // Declared before the owner and the manager, so it is destroyed after them.
    StandInServer server;
    const Ref<Owner> owner = makeNode("Owner").add<Owner>();
    NetworkManager manager{owner};
    std::vector<std::string> heard;
};

TEST_F(Network, TheThreeKindsRunTogetherAndASecondOfAKindIsDropped) {
    server.setDownloads("42");
    askEverything();
    askEverything();
    ASSERT_TRUE(runUntil([&] { return isIdle(); }));
    EXPECT_THAT(heard, UnorderedElementsAre("online", "got 42", "sent"));
    // Six requests were asked for and three reached the server: the second of each kind was
    // dropped while the first was running.
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_TRUE(manager.connesso);
}

TEST_F(Network, FailuresAreLoggedReportedAndNotRetried) {
    server.setFault(Fault::ServerError);
    // Set beforehand so that the failed check has something to reset.
    manager.connesso = true;
    askEverything();
    ASSERT_TRUE(runUntil([&] { return isIdle(); }));
    EXPECT_THAT(heard, UnorderedElementsAre("offline", "not got HTTP 500", "not sent HTTP 500"));
    EXPECT_FALSE(manager.connesso);
    EXPECT_EQ(server.requestCount(), 3);
    for (const std::string label : {"Connessione a Norvessa assente", "SCARICA VALORE", "CARICA VALORE"})
        EXPECT_EQ(takeInfos("<color='red'>♣ " + label + ":HTTP 500</color>"), 1) << label;
}

TEST_F(Network, AnOwnerThatStopsMidRequestHearsNothingAndCanAskAgain) {
    server.setFault(Fault::Silence);
    askEverything();
    // Deactivating the node frees the three flags at once, while disabling the component further
    // down is given two frames to do so.
    owner->node().setActive(false);
    EXPECT_TRUE(isIdle());
    owner->node().setActive(true);
    askEverything();
    owner->setEnabled(false);
    runFrames(2);
    EXPECT_TRUE(isIdle());
    owner->setEnabled(true);

    server.setFault(Fault::None);
    askEverything();
    // The server counts the suggestions of all three rounds, since it received the first two
    // without answering them. Only the last round may be heard, hence three entries and not nine.
    ASSERT_TRUE(runUntil([&] { return isIdle() && server.suggestions().size() == 3; }));
    EXPECT_EQ(heard.size(), 3U);
}

using Numbers = WorldTest;

TEST_F(Numbers, AreReadStrictlyAndGroupedByLanguage) {
    EXPECT_EQ(TestoNumerico::LeggiIntero(" +12\r\n"), 12);
    EXPECT_EQ(TestoNumerico::LeggiIntero("-2147483648"), INT_MIN);
    // The last two exceed an int, the first of them by just 1. The others have no digits, a second
    // sign, an inner space or a stray character.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.5", "12a", "2147483648", "99999999999999999999"})
        EXPECT_EQ(TestoNumerico::LeggiIntero(text), std::nullopt) << text;
    // The explicit length keeps the zero character in the text; as a plain C string this would
    // read as a valid "12".
    EXPECT_EQ(TestoNumerico::LeggiIntero(std::string_view("12\0", 3)), std::nullopt);

    EXPECT_EQ(TestoNumerico::ConMigliaia(999), "999");
    // The sign must not count as a digit, or six digits would come out as "-,123,456".
    EXPECT_EQ(TestoNumerico::ConMigliaia(-123456), "-123,456");
    Application::device().language = Language::Italian;
    EXPECT_EQ(TestoNumerico::ConMigliaia(2000000), "2.000.000");
}

}  // namespace
}  // namespace brenvale
