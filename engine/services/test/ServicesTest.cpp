/*
 * Checks that preferences outlive a relaunch and recover from damaged or blocked files, that file
 * reads are capped and leftover temporaries swept, and how the data folder, links, ticks and
 * language codes behave. The preference tests share one scratch folder across several worlds: a
 * relaunch ends the current world, which saves, and points the next one at the same folder, so a
 * value read afterwards has come through the file. Tests that provoke warnings take them by their
 * text and compare their number.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "engine/services/ScratchFolder.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// The folder is the first base, so that it outlives the world, which saves into it as it ends.
struct PreferencesTest : ScratchFolder, WorldTest {
    // The name has to match the one that Preferences uses inside the data folder, since the tests
    // plant content, and even a folder, at this path.
    const std::string file = path() + "/preferences.json";

    PreferencesTest() { relaunch(); }

    // The folder is set after each restart and before any preference is touched, so that the new
    // world reads the file that the last one left.
    void relaunch() {
        restartWorld();
        Application::device().dataFolder = path();
    }
};

TEST_F(PreferencesTest, ValuesOutliveTheRunAndAnotherTypeReadsAsTheFallback) {
    Preferences::setInt("count", -3);
    Preferences::setString("text", "però \"a\"\n");
    Preferences::setInt("gone", 1);
    Preferences::remove("gone");
    relaunch();
    EXPECT_EQ(Preferences::getInt("count"), -3);
    EXPECT_EQ(Preferences::getString("text"), "però \"a\"\n");
    EXPECT_FALSE(Preferences::has("gone"));
    // The key exists but holds a string, so an int read gives the fallback.
    EXPECT_EQ(Preferences::getInt("text", 7), 7);
    EXPECT_THAT(Files::list(path()), ElementsAre(file));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
    // The brackets are balanced, so what is wrong here is the depth of 100,000 arrays and not the
    // syntax.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The last number is 2^32 + 3: cut to 32 bits it would read as a plausible 3 instead of the
    // fallback 7.
    const std::string damaged[] = {"",  "{\"count\":3", "[3]", "{\"count\":1e99}", "{\"count\":4294967299}",
                                   deep};
    for (const std::string& content : damaged) {
        // The relaunch comes before the write, so that the save of the ending world cannot replace
        // the planted content. The first read after it then loads that content.
        relaunch();
        ASSERT_TRUE(Files::write(file, content));
        EXPECT_EQ(Preferences::getInt("count", 7), 7);
        EXPECT_EQ(takeWarnings("damaged"), 1);
        // Compared inside EXPECT_TRUE, a mismatch does not print the 200,000 brackets of the deep
        // case.
        EXPECT_TRUE(Files::read(file + ".damaged") == content);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedLeavesNoLitterAndIsTriedAgain) {
    Preferences::setInt("count", 1);
    // A folder at the file's own path makes the save fail.
    ASSERT_TRUE(Files::createFolder(file));
    EXPECT_FALSE(Preferences::save());
    EXPECT_EQ(takeWarnings("Failed to save " + file), 1);
    // The blocking folder is still there and is not listed, so an empty list means that no
    // temporary file stayed behind.
    EXPECT_TRUE(Files::list(path()).empty());

    ASSERT_EQ(std::remove(file.c_str()), 0);
    // Nothing was set since the failed save, so the value must still have counted as unsaved for
    // the file to appear now.
    EXPECT_TRUE(Preferences::save());
    EXPECT_TRUE(Files::exists(file));
}

TEST(FilesTest, AReadStopsPastItsCap) {
    const ScratchFolder folder;
    const std::string file = folder.path() + "/big";
    // The cap is inclusive: a file of exactly kLargestRead bytes is read whole, and one byte more
    // gives nothing rather than a shortened text. A second argument replaces the cap, downwards as
    // well as upwards.
    ASSERT_TRUE(Files::write(file, std::string(Files::kLargestRead, '[')));
    EXPECT_EQ(Files::read(file).value_or("").size(), Files::kLargestRead);
    ASSERT_TRUE(Files::write(file, std::string(Files::kLargestRead + 1, '[')));
    EXPECT_EQ(Files::read(file), std::nullopt);
    EXPECT_EQ(Files::read(file, 10), std::nullopt);
    EXPECT_EQ(Files::read(file, SIZE_MAX).value_or("").size(), Files::kLargestRead + 1);
}

/// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    // _Exit skips the exit handlers and the buffered output that the child copied from the test
    // process.
    if (child == 0) std::_Exit(0);
    // Until it is waited for, an ended child stays in the process table and its number still
    // counts as in use.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(FilesTest, OnlyTheTemporariesOfEndedProcessesAreSwept) {
    const ScratchFolder folder;
    const auto temporary = [&](const std::string& name, pid_t process) {
        return folder.path() + "/" + name + ".tmp" + std::to_string(process);
    };
    // This process writes nothing while it sweeps, so a file with its number is an earlier one's.
    const std::vector<std::string> stale = {temporary("preferences.json", endedProcess()),
                                            temporary("analytics.jsonl", getpid())};
    // The parent process is still running, so its temporary may be in use. The other names miss
    // the form of a name, ".tmp" and digits: one part is absent, or a letter or a minus sign
    // stands by the digits.
    const std::vector<std::string> kept = {temporary("preferences.json", getppid()),
                                           folder.path() + "/notes.tmp",
                                           folder.path() + "/.tmp12",
                                           folder.path() + "/a.tmp12b",
                                           folder.path() + "/a.tmp-12",
                                           folder.path() + "/preferences.json"};
    for (const auto& list : {stale, kept}) {
        for (const std::string& file : list) ASSERT_TRUE(Files::write(file, "{}"));
    }
    Files::removeStaleTemporaries(folder.path());
    EXPECT_THAT(Files::list(folder.path()), UnorderedElementsAreArray(kept));
}

using ApplicationTest = WorldTest;

TEST_F(ApplicationTest, AWorldsOwnDataFolderIsScratchAndGoesWithIt) {
    // Taken before the restart, because it is the ended world's folder that must be gone.
    const std::string folder = Application::persistentDataFolder();
    Preferences::setInt("count", 1);
    EXPECT_TRUE(Files::folderExists(folder));
    restartWorld();
    EXPECT_FALSE(Files::folderExists(folder));
    EXPECT_FALSE(Preferences::has("count"));
}

TEST_F(ApplicationTest, OnlyWebMailAndStoreLinksReachTheSystem) {
    int opened = 0;
    // Counts the links in place of opening them, and reports success each time.
    Application::device().openLink = [&](const std::string&) { return ++opened > 0; };
    for (const char* link :
         {"http://a.test", "HTTPS://a.test/?q=1", "mailto:a@b.test", "market://details?id=a"}) {
        EXPECT_TRUE(Application::openLink(link)) << link;
    }
    // These have no scheme, another scheme, a longer one that starts like http, a leading space or
    // a line break inside.
    for (const char* link : {"", "file:///etc/passwd", "--help", "httpx://a", " http://a", "http://a\nb"}) {
        EXPECT_FALSE(Application::openLink(link)) << link;
    }
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(takeWarnings("Refused"), 6);
}

TEST_F(ApplicationTest, TicksCountLocalTimeFromYearOne) {
    // POSIX counts the offset westwards, so "EAST-2" is two hours ahead of UTC, with no summer
    // time.
    setenv("TZ", "EAST-2", 1);
    tzset();
    const std::int64_t unixSeconds = std::time(nullptr);
    const std::int64_t seconds = Application::localTicks() / Application::kTicksPerSecond;
    unsetenv("TZ");
    tzset();
    // 1969 whole years hold 718,685 days and 492 - 19 + 4 leap days, which makes 719,162.
    constexpr std::int64_t kDaysBefore1970 = 1969 * 365 + 1969 / 4 - 1969 / 100 + 1969 / 400;
    // What remains is the zone's 7200 seconds. The 60 allow for the time between the two clock
    // readings.
    EXPECT_NEAR(static_cast<double>(seconds - unixSeconds - kDaysBefore1970 * 86400), 2 * 3600, 60);
}

TEST(Language, CodesMapToTheStoredNumbers) {
    // Written as numbers and not as enumerators, so that reordering the enumeration fails here.
    EXPECT_EQ(languageFromCode("it", "CH"), Language{21});
    EXPECT_EQ(languageFromCode("sv"), Language{35});
    EXPECT_EQ(languageFromCode("zh", "TW"), Language{41});
    EXPECT_EQ(languageFromCode("C"), Language{42});
}

}  // namespace
}  // namespace brenvale
