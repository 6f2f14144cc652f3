#include "tools/baker/sound/Statement.h"

#include <algorithm>
#include <sstream>

#include "tools/baker/Text.h"
#include "tools/baker/sound/Signal.h"

namespace brenvale::baker {
namespace {

constexpr int kConcertKey = 69;
constexpr double kConcertPitch = 440;

double numberOrNote(const std::string& word) {
    const int key = midiKeyOf(word);
    return key < 0 ? parseNumber(word) : kConcertPitch * ratioOf(key - kConcertKey);
}

std::string describe(Range range) {
    std::ostringstream text;
    text << range.low << " and " << range.high;
    return text.str();
}

}  // namespace

double Sweep::at(double progress) const {
    if (points.size() == 1) return points[0];
    const double position = progress * static_cast<double>(points.size() - 1);
    const std::size_t from = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], position - static_cast<double>(from));
}

Statement::Statement(const std::vector<std::string>& words, int line) : verb_(words.at(0)), line_(line) {
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        const std::size_t equals = word->find('=');
        const std::string key = equals == word->npos ? kSubject : word->substr(0, equals);
        if (!values_.emplace(key, word->substr(equals + 1)).second) fail("'" + *word + "' is one too many");
    }
}

const std::string& Statement::text(const std::string& key) const {
    if (!has(key)) fail("'" + verb_ + "' needs " + (key.empty() ? "a value" : key + "="));
    read_.insert(key);
    return values_.at(key);
}

double Statement::number(const std::string& key, Range range, Dice& dice) const {
    return evaluate(text(key), key, range, dice);
}

double Statement::numberOr(double fallback, const std::string& key, Range range, Dice& dice) const {
    return has(key) ? number(key, range, dice) : fallback;
}

Sweep Statement::sweep(const std::string& key, Range range, Dice& dice) const {
    Sweep sweep;
    if (!has(key)) return sweep;
    for (const std::string& word : split(text(key), ">"))
        sweep.points.push_back(evaluate(word, key, range, dice));
    if (!sweep) fail(key + "= needs a value");
    return sweep;
}

void Statement::rejectUnread() const {
    for (const auto& [key, value] : values_)
        if (!read_.contains(key)) fail("'" + verb_ + "' takes no '" + (key.empty() ? value : key) + "' here");
}

double Statement::evaluate(const std::string& word, const std::string& key, Range range, Dice& dice) const {
    const std::size_t tilde = word.find('~');
    double from = 0, to = 0;
    try {
        from = numberOrNote(word.substr(0, tilde));
        to = numberOrNote(word.substr(tilde + 1));
    } catch (const BakeError& error) {
        fail(error.what());
    }
    if (std::min(from, to) < range.low || std::max(from, to) > range.high)
        fail("'" + (key.empty() ? verb_ : key) + "' must be between " + describe(range));
    return tilde == word.npos ? from : dice.between(from, to);
}

std::vector<Statement> parseStatements(const std::string& text, const std::string& prefix) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!line.starts_with(prefix)) continue;
        std::vector<std::string> words = split(line.substr(prefix.size()));
        words.erase(std::ranges::find_if(words, [](const auto& word) { return word[0] == '#'; }),
                    words.end());
        if (!words.empty()) statements.emplace_back(words, number);
    }
    return statements;
}

int midiKeyOf(const std::string& word) {
    if (word.size() < 2 || word.size() > 3 || word[0] < 'A' || word[0] > 'G') return -1;
    if (word.back() < '0' || word.back() > '8') return -1;
    if (word.size() == 3 && word[1] != '#' && word[1] != 'b') return -1;
    const int step = static_cast<int>(std::string_view("C D EF G A B").find(word[0]));
    return 12 * (word.back() - '0' + 1) + step + (word[1] == '#') - (word[1] == 'b');
}

}  // namespace brenvale::baker
