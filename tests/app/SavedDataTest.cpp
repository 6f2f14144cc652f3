#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>

#include "app/content/NodeNames.h"
#include "app/shell/Controller.h"
#include "engine/audio/Audio.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/ScratchFolder.h"
#include "games/catalogue.h"
#include "tools/driver/MenuUser.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPreferences = "preferences.json";
constexpr const char* kAudio = "saveData/OpzioniAudio.dat";
constexpr const char* kGraphics = "saveData/OpzioniGrafiche.dat";

/// What a start of the app shows of the runs before it.
struct Remembered {
    int launches = 0;
    int volumePercent = 0;
    int frameRate = 0;

    bool operator==(const Remembered&) const = default;
    friend void PrintTo(const Remembered& r, std::ostream* out) {
        *out << "launch " << r.launches << ", volume " << r.volumePercent << ", " << r.frameRate << " fps";
    }
};

constexpr Remembered kNothingLost{2, 50, 45};

/// Both stores tell a failed write alike. The preferences are written first, as the app starts, and the
/// options as their panel closes.
constexpr const char* kBothFailuresTold =
    "warning: Failed to save [^\n]*/preferences.json;.*warning: Failed to save [^\n]*/saveData/Opzioni";

/// Sliders are tapped in the middle, and saved as the panel closes.
void changeOptions(AppRun& run, std::initializer_list<const char*> sliders) {
    MenuUser user(run);
    user.reachGameList();
    user.tap(NodeNames::kOptions);
    run.wait(1);
    for (const char* slider : sliders) user.tap(slider);
    user.reachGameList();
}

/// From now on no file takes more than a few bytes: the write that tries runs `handler`, and then fails.
void limitFileSize(void (*handler)(int)) {
    constexpr rlimit kFewBytes{8, 8};
    std::signal(SIGXFSZ, handler);
    setrlimit(RLIMIT_FSIZE, &kFewBytes);
}

void dieInTheNextWrite() {
    limitFileSize([](int) { std::raise(SIGKILL); });
}

/// Permissions do not bind the superuser until it has done this.
void shedPowers() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    syscall(SYS_capset, &header, none.data());
}

/// A data folder in which one run has turned the volume and the frame rate down.
class SavedData : public ::testing::Test {
protected:
    void SetUp() override {
        AppRun run(catalogue(), settings);
        changeOptions(run, {"Volume slider", "Frame rate slider"});
    }

    std::string pathOf(const std::string& name) const { return data.path() + '/' + name; }
    /// Whatever its size.
    std::string contentOf(const std::string& name) const {
        return Files::read(pathOf(name), SIZE_MAX).value_or("");
    }

    /// Every file and what it holds.
    std::map<fs::path, std::optional<std::string>> snapshot() const {
        std::map<fs::path, std::optional<std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(data.path()))
            files[entry.path()] = Files::read(entry.path(), SIZE_MAX);
        return files;
    }

    static Remembered rememberedBy(AppRun& run) {
        MenuUser(run).reachGameList();
        return {Controller::Instance()->accensioni, roundToInt(Audio::masterVolume() * 100),
                Application::targetFrameRate()};
    }

    Remembered startAgain() const {
        AppRun run(catalogue(), settings);
        const Remembered remembered = rememberedBy(run);
        EXPECT_EQ(run.errors(), 0);
        return remembered;
    }

    /// The files that a write killed halfway left behind.
    std::size_t temporaries() const {
        return std::ranges::count_if(snapshot(), [](const auto& file) {
            return file.first.filename().string().find(".tmp") != std::string::npos;
        });
    }

    /// Ends the process: with 0 if the options came back, a match began, and the failures were told as
    /// warnings, not errors.
    [[noreturn]] void playWithoutSavingAndExit() const {
        AppRun run(catalogue(), settings);
        const Remembered remembered = rememberedBy(run);
        changeOptions(run, {"Resolution slider"});
        MenuUser(run).launch(catalogue().front().gioco.id, std::nullopt);
        std::_Exit(remembered == kNothingLost && run.errors() == 0 && run.warnings() > 0 ? 0 : 1);
    }

    ScratchFolder data;
    const RunSettings settings{.dataFolder = data.path(), .publisherFile = {}};
};

/// These run the app in a child process, which may be killed or lose its rights.
using SavedDataDeathTest = SavedData;

TEST_F(SavedDataDeathTest, AKillHalfwayThroughThePreferencesLosesNothing) {
    const auto start = [this] {
        dieInTheNextWrite();
        startAgain();
    };
    EXPECT_EXIT(start(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(temporaries(), 1);
    EXPECT_EQ(startAgain(), kNothingLost);
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(SavedDataDeathTest, AKillHalfwayThroughTheOptionsLosesNothing) {
    const auto changeResolution = [this] {
        AppRun run(catalogue(), settings);
        MenuUser(run).reachGameList();
        dieInTheNextWrite();
        changeOptions(run, {"Resolution slider"});
    };
    EXPECT_EXIT(changeResolution(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(temporaries(), 1);
    EXPECT_EQ(startAgain(), (Remembered{3, 50, 45}));
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(SavedDataDeathTest, AFullDiskStopsNothingAndChangesNoSave) {
    const auto before = snapshot();
    const auto play = [this] {
        limitFileSize(SIG_IGN);
        playWithoutSavingAndExit();
    };
    // Standard error is a file too, so nothing of what it says gets through.
    EXPECT_EXIT(play(), ::testing::ExitedWithCode(0), "");
    fs::remove(pathOf("analytics.jsonl"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SavedDataDeathTest, AReadOnlyFolderIsReadAndLeftAsItWas) {
    const auto before = snapshot();
    const auto allow = [this](fs::perms permissions) {
        for (const std::string& folder : {data.path(), pathOf("saveData")})
            fs::permissions(folder, permissions);
    };
    const auto play = [this] {
        shedPowers();
        playWithoutSavingAndExit();
    };
    allow(fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EXIT(play(), ::testing::ExitedWithCode(0), kBothFailuresTold);
    allow(fs::perms::owner_all);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SavedDataDeathTest, TheMenuOpensWithNoDataFolderAndNoTemporaryOne) {
    const auto start = [this] {
        setenv("TMPDIR", pathOf("missing").c_str(), 1);
        AppRun run(catalogue(), {});
        std::_Exit(rememberedBy(run) == Remembered{1, 100, 60} ? 0 : 1);
    };
    EXPECT_EXIT(start(), ::testing::ExitedWithCode(0), "Failed to save [^\n]*/preferences.json");
}

TEST_F(SavedData, ADamagedFileCostsOnlyWhatItHeldAndIsSetAsideWithAWarning) {
    const std::map<std::string, Remembered> afterDamageTo = {
        {kPreferences, {1, 50, 45}}, {kAudio, {2, 100, 45}}, {kGraphics, {2, 50, 60}}};
    const auto sound = snapshot();
    for (const auto& [name, expected] : afterDamageTo) {
        const std::string whole = sound.at(pathOf(name)).value_or("");
        for (const std::string& damage :
             {std::string(), whole.substr(0, whole.size() / 2), std::string("\xff\0\xfe", 3),
              std::string(100'000, '['), whole + std::string(Files::kLargestRead, ' ')}) {
            SCOPED_TRACE(name + " holds " + std::to_string(damage.size()) + " bytes");
            for (const auto& [path, content] : sound) ASSERT_TRUE(!content || Files::write(path, *content));
            ASSERT_TRUE(Files::write(pathOf(name), damage));
            AppRun run(catalogue(), settings);
            EXPECT_EQ(rememberedBy(run), expected);
            EXPECT_EQ(run.errors(), 0);
            EXPECT_EQ(run.warnings(), 1);
            EXPECT_TRUE(contentOf(name + ".damaged") == damage);
        }
    }
}

}  // namespace
}  // namespace brenvale
