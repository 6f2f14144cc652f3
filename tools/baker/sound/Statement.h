#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/baker/BakeError.h"
#include "tools/baker/sound/Dice.h"

namespace brenvale::baker {

/// A value that moves through evenly spaced points, in equal ratios, while a layer sounds.
struct Sweep {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

struct Range {
    double low;
    double high;
};

/// One line of a recipe: `verb subject key=value...`. A number may be written as a note (`F#4`, in hertz)
/// or as `low~high`, which is drawn afresh each time it is read.
class Statement {
public:
    /// The key that the bare word after the verb goes by.
    static constexpr const char* kSubject = "";

    Statement(const std::vector<std::string>& words, int line);

    const std::string& verb() const { return verb_; }
    bool has(const std::string& key) const { return values_.contains(key); }
    /// Throws if the key is absent.
    const std::string& text(const std::string& key) const;
    double number(const std::string& key, Range range, Dice& dice) const;
    double numberOr(double fallback, const std::string& key, Range range, Dice& dice) const;
    /// Empty if the key is absent.
    Sweep sweep(const std::string& key, Range range, Dice& dice) const;

    /// Throws if the line has a key that nothing has read: a misspelling, or one that does not apply.
    void rejectUnread() const;
    [[noreturn]] void fail(const std::string& message) const { throw BakeError(message, line_); }

private:
    double evaluate(const std::string& word, const std::string& key, Range range, Dice& dice) const;

    std::string verb_;
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> read_;
    int line_;
};

/// The statements on the lines that start with `prefix`. A word that starts with `#` begins a comment.
std::vector<Statement> parseStatements(const std::string& text, const std::string& prefix = "");

/// "C4" is 60; also "F#3" and "Bb5". Negative if the word is not a note.
int midiKeyOf(const std::string& word);

}  // namespace brenvale::baker
