#include "tools/baker/sound/Recipe.h"

#include "tools/baker/sound/Layer.h"
#include "tools/baker/sound/Mastering.h"

namespace brenvale::baker {
namespace {

/// Semitones.
constexpr double kDefaultSpread = 0.7;
constexpr int kSeedsPerVariant = 1000;

struct Settings {
    Mastering mastering;
    int variants = 1;
    double spread = kDefaultSpread;

    /// Variants are spaced evenly from `spread` semitones down to as many up.
    double pitchRatio(int variant) const {
        return variants == 1 ? 1 : ratioOf(spread * (2.0 * variant / (variants - 1) - 1));
    }
};

Settings readSettings(const std::vector<Statement>& statements) {
    Settings settings;
    Dice dice(0);
    for (const Statement& statement : statements) {
        if (isLayer(statement)) continue;
        if (statement.verb() == "variants") {
            settings.variants = static_cast<int>(statement.number(Statement::kSubject, {1, 12}, dice));
            settings.spread = statement.numberOr(kDefaultSpread, "spread", {0, 24}, dice);
        } else if (statement.verb() == "loop") {
            const double seconds = statement.number(Statement::kSubject, {0.1, 60}, dice);
            settings.mastering.loopLength = static_cast<double>(framesIn(seconds)) / kSampleRate;
        } else if (!settings.mastering.read(statement, dice)) {
            statement.fail("unknown word '" + statement.verb() + "'");
        }
        statement.rejectUnread();
    }
    return settings;
}

}  // namespace

int variantCount(const std::string& recipe) {
    return readSettings(parseStatements(recipe)).variants;
}

std::string bakeRecipe(const std::string& recipe, int variant, Orchestra& orchestra) {
    const std::vector<Statement> statements = parseStatements(recipe);
    const Settings settings = readSettings(statements);
    const Stage stage{orchestra, settings.pitchRatio(variant), settings.mastering.loopLength};
    Signal mix;
    auto seed = static_cast<std::uint32_t>(variant * kSeedsPerVariant);
    for (const Statement& statement : statements) {
        if (!isLayer(statement)) continue;
        Dice dice(++seed);  // Its own dice, so that editing one layer leaves the others as they were.
        mixLayer(mix, statement, stage, dice);
        statement.rejectUnread();
    }
    return settings.mastering.finish({mix});
}

}  // namespace brenvale::baker
