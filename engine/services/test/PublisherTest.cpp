/*
 * Checks the publisher file and the analytics file through the engine's own calls, on real files.
 * Each publisher test has load() write its JSON to a scratch folder in a restarted world and then
 * looks at the settings and at the warnings they caused. The analytics test reads back what
 * record() has written and compares whole lines.
 */
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/Publisher.h"
#include "engine/services/ScratchFolder.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

class PublisherFile : public WorldTest {
public:
    // The restart comes first, so that one test can load several files in turn. The path and the
    // file have to be in place before settings() is asked.
    const PublisherSettings& load(const std::string& json) {
        restartWorld();
        Application::device().publisherFile = folder.path() + "/publisher.json";
        EXPECT_TRUE(Files::write(Application::device().publisherFile, json));
        return Publisher::settings();
    }

    ScratchFolder folder;
};

TEST_F(PublisherFile, GivesAddressesAndPathsReadyToUse) {
    const PublisherSettings& settings = load(R"({
        "server": {"host": "games.example", "httpsPort": 8443}, "caFile": "ca.pem", "site": "https://site.example/",
        "tutorials": {"pool": "https://v.example/pool", "chess": "", "*": "https://v.example/"}})");
    EXPECT_EQ(settings.httpServer, "http://games.example");
    EXPECT_EQ(settings.httpsServer, "https://games.example:8443");
    EXPECT_EQ(settings.caFile, folder.path() + "/ca.pem");
    EXPECT_EQ(settings.site, "https://site.example");
    EXPECT_EQ(settings.tutorialOf("pool"), "https://v.example/pool");
    // No entry names tanks, so the "*" link serves. The empty link of chess is an answer of its
    // own, and "*" does not step in.
    EXPECT_EQ(settings.tutorialOf("tanks"), "https://v.example/");
    EXPECT_EQ(settings.tutorialOf("chess"), "");
    EXPECT_EQ(takeWarnings(), 0);
}

TEST_F(PublisherFile, AMalformedOneGetsOneLineThatNamesTheKeyAndCountsAsNone) {
    // Each pair is a member to put into the file and a part of the warning it must cause. The
    // members with no value after the colon are faults of syntax, which are placed by the last key
    // read.
    const std::pair<std::string, std::string> cases[] = {
        {R"("sotre": "")", R"("sotre" is not a known key)"},
        {R"("store": "file:///bin/sh")", R"("store" must be an http)"},
        {R"("mail": "a@b?cc=c")", R"("mail" must be)"},
        {R"("server": "games.example")", R"("server" must be an object)"},
        {R"("server": {"host": "https://games.example"})", R"("server.host" must be)"},
        {R"("server": {"host": "a", "httpPort": 4294967376})", R"("server.httpPort" must be)"},
        {R"("ads": {"interstitial": {}})", R"("ads.interstitial" needs)"},
        {R"("promotedApps": [{"title": 3}])", R"("promotedApps[0].title" must be a text)"},
        {R"("promotedApps": [{"title": "A"}])", R"("promotedApps[0].thumbnail" is missing)"},
        {R"("tutorials": {"pool": })", R"(not valid JSON after "pool")"},
        {R"("tutorials": {"pool": )" + std::string(100'000, '['),
         R"(nests deeper than 8 levels after "pool")"},
        {R"("promotedApps": [{"title": ")" + std::string(4097, 'T') + "\"}]",
         R"("promotedApps[0].title" is longer than 4096 bytes)"},
        // A warning quotes one line of a key at most.
        {'"' + std::string(100'000, 'k') + R"(": 1)",
         '"' + std::string(60, 'k') + R"(..." is not a known key)"},
        {R"("tutorials": {")" + std::string(100'000, 'k') + R"(": })",
         R"(not valid JSON after ")" + std::string(60, 'k') + R"(...")"},
    };
    for (const auto& [member, complaint] : cases) {
        const std::string shown = member.substr(0, 60);
        // The site in front is valid, so finding it empty shows that one bad key discards the
        // whole file.
        EXPECT_EQ(load(R"({"site": "https://site.example", )" + member + "}").site, "") << shown;
        // Asked a second time to show that the same fault is not reported twice: exactly one
        // warning may be there.
        Publisher::settings();
        EXPECT_EQ(takeWarnings(complaint), 1) << shown;
        EXPECT_EQ(takeWarnings(), 0);
    }
}

TEST_F(PublisherFile, TextsUpToTheirCapAreTakenAndALargerFileIsNot) {
    const std::string app = R"({"promotedApps": [{"title": ")" + std::string(4096, 'T') +
                            R"(", "thumbnail": "t.png", "preferenceKey": "k"}]})";
    EXPECT_EQ(load(app).promotedApps.at(0).title.size(), 4096U);
    EXPECT_EQ(takeWarnings(), 0);

    // Spaces after the value are valid JSON, so only the size can be what turns this file away.
    EXPECT_TRUE(load(app + std::string(Files::kLargestRead, ' ')).promotedApps.empty());
    EXPECT_EQ(takeWarnings("larger than 1 MB"), 1);
}

using AnalyticsFile = WorldTest;

TEST_F(AnalyticsFile, KeepsTheNewestWholeLinesWithinItsCap) {
    // A fixed clock, so that whole lines can be compared.
    Application::device().localTicks = [] { return 7; };
    // The line break and the quotes must come out escaped, or one event would spread over two
    // lines.
    Analytics::record("a\n\"b\"");
    EXPECT_EQ(Files::read(Analytics::file()), "{\"event\":\"a\\n\\\"b\\\"\",\"ticks\":7}\n");

    // A line takes about 106 bytes, so these come to some 53,000. The checks below want a file
    // that begins at a whole line, with the first event gone, and ends with the newest. The lower
    // bound shows that trimming keeps a fair share of the lines.
    for (int i = 0; i < 500; ++i) Analytics::record(std::string(80, 'x') + std::to_string(i));
    const std::string text = Files::read(Analytics::file()).value();
    EXPECT_LE(text.size(), Analytics::kMaxFileBytes);
    EXPECT_GT(text.size(), Analytics::kMaxFileBytes / 3);
    EXPECT_TRUE(text.starts_with("{\"event\":\"xx") && text.ends_with("x499\",\"ticks\":7}\n"));

    // One that has grown past its cap by other hands starts again.
    ASSERT_TRUE(Files::write(Analytics::file(), std::string(Files::kLargestRead * 2, 'x')));
    Analytics::record("b");
    // Nothing of the overgrown file is left, only the new event.
    EXPECT_EQ(Files::read(Analytics::file()), "{\"event\":\"b\",\"ticks\":7}\n");
}

}  // namespace
}  // namespace brenvale
