/*
 * Checks how openWithDesktop judges and calls the desktop's opener. The fixture points PATH at a
 * scratch folder, a test writes a shell script there as xdg-open, and that script leaves its
 * findings in a file that the test reads back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/platform/internal/openWithDesktop.h"
#include "engine/services/Files.h"
#include "engine/services/ScratchFolder.h"

namespace brenvale {
namespace {

/// A desktop whose only program on the PATH is the opener that a test writes.
class OpenWithDesktop : public ::testing::Test {
protected:
    // Copied before setenv runs, because the pointer from getenv may not survive the change.
    OpenWithDesktop() : path_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        setenv("PATH", folder.path().c_str(), 1);
    }
    ~OpenWithDesktop() override { setenv("PATH", path_.c_str(), 1); }

    void openerDoes(const std::string& script) const {
        const std::string opener = folder.path() + "/xdg-open";
        ASSERT_TRUE(Files::write(opener, "#!/bin/sh\n" + script + "\n"));
        chmod(opener.c_str(), S_IRWXU);
    }

    std::string said() const { return Files::read(folder.path() + "/said").value_or(""); }

    ScratchFolder folder;

private:
    std::string path_;
};

TEST_F(OpenWithDesktop, AnOpenerThatCannotStartOrFailsIsAFailure) {
    // No script has been written yet, so the PATH holds no opener at all.
    EXPECT_FALSE(openWithDesktop("https://a.example/"));
    openerDoes("exit 3");
    EXPECT_FALSE(openWithDesktop("https://a.example/"));
    // The shell kills itself, so it ends by a signal and has no exit code.
    openerDoes("kill -9 $$");
    EXPECT_FALSE(openWithDesktop("https://a.example/"));
}

TEST_F(OpenWithDesktop, TheLinkIsOneArgumentThatNoShellReads) {
    const std::string link = "https://a.example/?q=$(touch made)&b='c d';e`touch made`";
    openerDoes(R"(printf '%s|%s' "$#" "$1" > "${0%/*}/said")");
    EXPECT_TRUE(openWithDesktop(link));
    EXPECT_EQ(said(), "1|" + link);
    EXPECT_FALSE(Files::exists(folder.path() + "/made"));
}

TEST_F(OpenWithDesktop, AnOpenerStillRunningAfterAMomentHasStartedSomething) {
    // The full path is needed, as PATH now leads only to the scratch folder.
    openerDoes("exec /bin/sleep 2");
    EXPECT_TRUE(openWithDesktop("https://a.example/"));
}

}  // namespace
}  // namespace brenvale
