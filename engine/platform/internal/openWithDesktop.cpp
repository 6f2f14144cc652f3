#include "engine/platform/internal/openWithDesktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <thread>

extern char** environ;

namespace brenvale {
namespace {

using namespace std::chrono_literals;

/// An opener that finds nothing to show the link says so within a few milliseconds; one that runs a
/// browser itself may not return until the browser closes.
constexpr auto kAnswerTime = 1s;
constexpr auto kPollInterval = 10ms;

}  // namespace

bool openWithDesktop(const std::string& link) {
    std::string program = "xdg-open";
    std::string argument = link;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;

    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    // Collected whenever it ends, so that it leaves no zombie behind.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace brenvale
