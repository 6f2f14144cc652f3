/*
 * Parses the command line, runs one command and turns its outcome into an exit status. Match,
 * bench and soak each print one JSON line on standard output, while a failure goes to standard
 * error. To record sound or pictures, a command replaces the run's frameRunner before play starts,
 * so that the recorders keep step with the frames. Commands return a count of problems, which main
 * reduces to 0 or 1; a UsageError gives 2.
 */
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/MixRecorder.h"
#include "games/catalogue.h"
#include "tools/driver/Bench.h"
#include "tools/driver/ContactSheet.h"
#include "tools/driver/Options.h"
#include "tools/driver/Script.h"
#include "tools/driver/UsageError.h"
#include "tools/driver/bots/Monkey.h"
#include "tools/driver/playableGames.h"

namespace brenvale {
namespace {

using Json = nlohmann::ordered_json;

// The run goes on this long after the result, so that the sheet and the recording take in what
// follows it.
constexpr double kBannerSeconds = 1;
constexpr int kFailed = 1;
constexpr int kMisused = 2;

double rounded(double value) {
    return std::round(value * 100) / 100;
}
void print(const Json& line) {
    std::cout << line.dump() << '\n';
}

MatchPlan planFrom(const Options& options) {
    const PlayableGame game = gameCalled(playableGames(), options.subject);
    // Any word but "bot" and "monkey" gives a null maker.
    const auto player = [&game](const std::string& kind) -> BotMaker {
        if (kind == "bot") return game.addBot;
        return kind == "monkey" ? Monkey::addTo : nullptr;
    };
    // Blue's word is read twice, once for its bot and once for the level.
    return {game.id, player(options.red), player(options.blue), levelCalled(options.blue), options.limit};
}

Json describe(const std::string& id, const MatchResult& result) {
    // Hex text keeps all the digits, where many JSON readers hold numbers as doubles, exact only
    // up to 2^53.
    std::ostringstream hash;
    hash << std::hex << result.hash;
    // Stays null in the JSON when the match has no winner.
    const Json winner = result.winner ? Json(*result.winner == Giocatore::ROSSO ? "red" : "blue") : Json();
    return {{"id", id},
            {"winner", winner},
            {"score", result.score},
            {"seconds", rounded(result.seconds)},
            {"errors", result.errors},
            {"warnings", result.warnings},
            {"sounds", result.sounds},
            {"hash", hash.str()}};
}

// Each command returns the number of error lines that its run logged.

int runMatch(const Options& options) {
    const MatchPlan plan = planFrom(options);
    AppRun run(catalogue(), options.run);
    ContactSheet sheet(run);
    std::optional<MixRecorder> mix;
    if (!options.wav.empty()) mix.emplace();
    run.frameRunner = [&] {
        run.advance();
        if (mix) mix->advance(run.frameSeconds());
        if (!options.sheet.empty()) sheet.watch();
    };
    print(describe(plan.id, playMatch(run, plan)));
    run.wait(kBannerSeconds);
    if (!options.sheet.empty()) savePicture(sheet.finish(), options.sheet);
    // Thrown after the result is printed, so the JSON line stands even though the exit status is
    // 1.
    if (mix && !mix->writeWav(options.wav)) throw std::runtime_error("cannot write " + options.wav);
    // Read after the banner, so it also counts errors logged since the line was printed.
    return run.errors();
}

int runBench(const Options& options) {
    const MatchPlan plan = planFrom(options);
    // An optional, so that the run can be destroyed before referenceMilliseconds is called below.
    // The error count has to be copied out first.
    std::optional<AppRun> run(std::in_place, catalogue(), options.run);
    const BenchResult result = benchMatch(*run, plan);
    const int errors = run->errors();
    run.reset();
    print({{"id", plan.id},
           {"step_us_mean", rounded(result.stepMeanMicroseconds)},
           {"step_us_p99", rounded(result.stepP99Microseconds)},
           {"step_us_max", rounded(result.stepMaxMicroseconds)},
           {"frame_ms_p50", rounded(result.frameP50Milliseconds)},
           {"frame_ms_p99", rounded(result.frameP99Milliseconds)},
           {"reference_ms", rounded(referenceMilliseconds(options.run))},
           {"draw_calls_max", result.mostDrawCalls},
           {"preload_ms", rounded(result.preloadMilliseconds)},
           {"load_ms", rounded(result.loadMilliseconds)},
           {"rss_mb", rounded(result.residentMegabytes)}});
    return errors;
}

int runSoak(const Options& options) {
    AppRun run(catalogue(), options.run);
    const SoakResult result = soak(run, playableGames(), options.matches);
    print({{"matches", result.matches},
           {"errors", result.errors},
           {"stuck", result.stuck},
           {"nodes", result.nodes},
           {"rss_mb", {rounded(result.residentMegabytes[0]), rounded(result.residentMegabytes[1])}}});
    // A stuck match fails the command too: 0 errors and 2 stuck return 2, which main turns into
    // exit status 1.
    return result.errors + result.stuck;
}

int runScript(const Options& options) {
    std::ifstream file;
    // A dash leaves the file closed, and is_open then picks standard input below. A file that
    // can't be read is reported before the run is built.
    if (options.subject != "-") file.open(options.subject);
    if (options.subject != "-" && !file) throw UsageError("cannot read " + options.subject);
    const std::vector<PlayableGame> games = playableGames();
    AppRun run(catalogue(), options.run);
    std::optional<MixRecorder> mix;
    if (!options.wav.empty()) {
        mix.emplace();
        run.frameRunner = [&] {
            run.advance();
            mix->advance(run.frameSeconds());
        };
    }
    Script(run, games, std::cout).run(file.is_open() ? file : std::cin);
    if (mix && !mix->writeWav(options.wav)) throw std::runtime_error("cannot write " + options.wav);
    return run.errors();
}

int runCommand(const Options& options) {
    if (options.command == "match") return runMatch(options);
    if (options.command == "bench") return runBench(options);
    if (options.command == "soak") return runSoak(options);
    if (options.command == "script") return runScript(options);
    for (const PlayableGame& game : playableGames()) std::cout << game.id << '\n';
    return 0;
}

}  // namespace
}  // namespace brenvale

int main(int argc, char** argv) {
    using namespace brenvale;
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        // The count can't serve as the exit status itself: POSIX keeps its low 8 bits, so 256
        // errors would read as success.
        return runCommand(Options::parse(words)) > 0 ? kFailed : 0;
    } catch (const std::exception& failure) {
        std::cerr << "brenvale-drive: " << failure.what() << '\n';
        return dynamic_cast<const UsageError*>(&failure) != nullptr ? kMisused : kFailed;
    }
}
