/*
 * Reads a script line by line and carries out each line on the run before it looks at the next, so
 * whatever precedes a faulty line has already happened. runLine splits a line into words and looks
 * up an action by the first word and the word count. Menu work goes through MenuUser and raw
 * finger events go to the input queue. printState reports what the app shows as one line of JSON
 * on the output stream.
 */
#include "tools/driver/Script.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/shell/Controller.h"
#include "engine/input/Screen.h"
#include "engine/ui/VisibleTexts.h"
#include "tools/driver/Options.h"
#include "tools/driver/UsageError.h"

namespace brenvale {
namespace {

Vec2 viewportAt(const std::string& x, const std::string& y) {
    return {static_cast<float>(numberFrom(x, 0, 1)), static_cast<float>(numberFrom(y, 0, 1))};
}

Vec2 pixelAt(const std::string& x, const std::string& y) {
    // MenuUser::tap wants pixels: on a 540x960 screen, 0.5 and 0.25 become 270 and 240.
    return scale(Screen::size(), viewportAt(x, y));
}

InputQueue::FingerKey fingerCalled(const std::string& word) {
    // The cast drops a fraction, so 2.7 names finger 2.
    return static_cast<InputQueue::FingerKey>(numberFrom(word, 0, 99));
}

const char* nameOf(AppScreen screen) {
    if (screen == AppScreen::Loading) return "loading";
    return screen == AppScreen::Menu ? "menu" : "match";
}

std::array<int, 2> tally() {
    // The state can be asked for before the Controller exists; the tally is then two zeros.
    if (!Controller::IsCreato()) return {};
    return {Controller::Instance()->vittorieRosse, Controller::Instance()->vittorieBlu};
}

}  // namespace

void Script::run(std::istream& lines) {
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            runLine(line);
        } catch (const UsageError& error) {
            // Only usage errors get the line number; other exceptions pass through unchanged.
            throw UsageError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // The loop ends the same way at the end of the file and on a read error, so the two are told
    // apart here.
    if (lines.bad()) throw UsageError("cannot read the script");
}

void Script::runLine(const std::string& line) {
    std::istringstream stream(line);
    // Splits at white space, so indentation does not matter and a line of blanks counts as empty.
    const Words words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words[0].starts_with('#')) return;
    if (words[0] == "type" && words.size() > 1) {
        // Takes the rest of the line as it stands, so "type a  b" keeps both spaces. The search
        // starts behind the command word; otherwise the text "pe" would be found inside "type"
        // itself.
        InputQueue::type(line.substr(line.find(words[1], line.find("type") + words[0].size())));
        run_.step();
        return;
    }
    // Each is known by its first word and its number of words.
    const std::map<std::pair<std::string_view, std::size_t>, Action> commands{
        {{"wait", 2}, [&] { run_.wait(numberFrom(words[1], 0, 1e5)); }},
        {{"launch", 3}, [&] { launch(words[1], words[2]); }},
        // A script's fingers report viewport points, so that one script plays the same at any resolution.
        {{"down", 4},
         [&] { InputQueue::fingerDownAtViewport(fingerCalled(words[1]), viewportAt(words[2], words[3])); }},
        {{"move", 4},
         [&] { InputQueue::fingerMoveToViewport(fingerCalled(words[1]), viewportAt(words[2], words[3])); }},
        {{"up", 2}, [&] { InputQueue::fingerUp(fingerCalled(words[1])); }},
        {{"tap", 3}, [&] { user_.tap(pixelAt(words[1], words[2])); }},
        {{"back", 1}, [&] { user_.pressBack(); }},
        {{"shot", 2}, [&] { savePicture(run_.picture(), words[1]); }},
        {{"state", 1}, [&] { printState(); }},
    };
    // A known command with the wrong number of words is not found either. The finger commands run
    // no frame of their own, so those on successive lines act together until a wait or another
    // stepping command follows.
    const auto command = commands.find({words[0], words.size()});
    if (command == commands.end()) throw UsageError("cannot understand \"" + line + '"');
    command->second();
}

void Script::launch(const std::string& id, const std::string& mode) {
    // Checked here because levelCalled gives none for any unknown word, and MenuUser::launch would
    // take that as a two-person match.
    if (mode != "two" && !levelCalled(mode)) throw UsageError("unknown mode \"" + mode + '"');
    user_.launch(gameCalled(games_, id).id, levelCalled(mode));
    run_.waitFor("the loading cover to go", [] { return AppRun::screen() == AppScreen::Match; });
}

void Script::printState() const {
    // Starts as an array, so that a screen without texts prints [] and not null.
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const VisibleText& text : visibleTexts()) {
        texts.push_back({{"text", text.text}, {"x", text.position.x}, {"y", text.position.y}});
    }
    const nlohmann::ordered_json state{{"screen", nameOf(AppRun::screen())},
                                       {"score", scoreOnDisplay()},
                                       {"tally", tally()},
                                       {"errors", run_.errors()},
                                       {"texts", texts}};
    // The replace handler stands in for bytes that are not valid UTF-8, which would otherwise make
    // dump throw. The flush lets a program at the other end read each state at once.
    output_ << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

const PlayableGame& gameCalled(std::span<const PlayableGame> games, const std::string& id) {
    const auto found = std::ranges::find(games, id, &PlayableGame::id);
    if (found == games.end())
        throw UsageError("there is no game called \"" + id + "\"; try the list command");
    // Refers into the caller's list, which must outlive the result.
    return *found;
}

void savePicture(const Picture& picture, const std::string& path) {
    if (!picture.savePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace brenvale
