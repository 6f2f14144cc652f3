#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tools/stand-in-server/StandInServer.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

volatile std::sig_atomic_t child = 0;

void say(const std::string& line) {
    std::fprintf(stderr, "stand-in-server: %s\n", line.c_str());
}

/// The server ends when its command does, and so gets to remove its files.
void passOn(int signal) {
    if (child > 0) kill(child, signal);
}

int run(char** command) {
    pid_t started = 0;
    if (posix_spawnp(&started, command[0], nullptr, nullptr, command, environ) != 0)
        throw std::runtime_error(std::string("cannot run ") + command[0]);
    child = started;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, passOn);
    int status = 0;
    const bool exited = waitpid(started, &status, 0) == started && WIFEXITED(status);
    return exited ? WEXITSTATUS(status) : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(
            "usage: stand-in-server COMMAND [ARGUMENT...]\n"
            "Serves on loopback while COMMAND runs, with BRENVALE_PUBLISHER set to sample settings.\n",
            stderr);
        return kExitUsage;
    }
    try {
        const brenvale::StandInServer server(say);
        say("serving " + server.httpUrl() + " and " + server.httpsUrl());
        setenv("BRENVALE_PUBLISHER", server.settingsFile().c_str(), 1);
        return run(argv + 1);
    } catch (const std::exception& failure) {
        say(failure.what());
        return kExitFailure;
    }
}
