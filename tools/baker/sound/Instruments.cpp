/*
 * Translates the instrument named in a statement into a MIDI number, through one table for notes
 * and another for drums. Both go through lookUp, which tries the names first and falls back to a
 * plain number within the caller's range.
 */
#include "tools/baker/sound/Instruments.h"

#include <cctype>

namespace brenvale::baker {
namespace {

using Names = std::map<std::string, int>;

// For a program, "marimba" gives 12 from the table and "40" is read as the number 40. A word that
// is neither in the table nor starts with a digit is refused, which includes "-5" and an empty
// word.
int lookUp(const Statement& statement, const Names& names, Range numbers) {
    const std::string& name = statement.text(Statement::kSubject);
    if (names.contains(name)) return names.at(name);
    // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(name[0])))
        statement.fail("unknown " + statement.verb() + " '" + name + "': docs/content.md lists the names");
    // number wants dice; a fixed seed makes any draw from them come out the same on every call.
    Dice dice(0);
    return static_cast<int>(statement.number(Statement::kSubject, numbers, dice));
}

}  // namespace

int programOf(const Statement& statement) {
    // Built on the first call and then shared. Some words occur in both tables with different
    // numbers: "whistle" is program 78 here but key 71 among the drums, so the tables cannot be
    // merged.
    static const Names kPrograms{
        {"piano", 0},     {"epiano", 4},        {"harpsichord", 6}, {"celesta", 8},      {"glockenspiel", 9},
        {"musicbox", 10}, {"vibraphone", 11},   {"marimba", 12},    {"xylophone", 13},   {"bells", 14},
        {"organ", 16},    {"accordion", 21},    {"harmonica", 22},  {"guitar", 24},      {"bass", 32},
        {"slapbass", 36}, {"violin", 40},       {"pizzicato", 45},  {"harp", 46},        {"timpani", 47},
        {"strings", 48},  {"choir", 52},        {"hit", 55},        {"trumpet", 56},     {"trombone", 57},
        {"tuba", 58},     {"mutedtrumpet", 59}, {"horn", 60},       {"brass", 61},       {"sax", 65},
        {"bassoon", 70},  {"clarinet", 71},     {"piccolo", 72},    {"flute", 73},       {"panflute", 75},
        {"bottle", 76},   {"whistle", 78},      {"ocarina", 79},    {"banjo", 105},      {"koto", 107},
        {"kalimba", 108}, {"tinkle", 112},      {"steeldrum", 114}, {"woodblock", 115},  {"taiko", 116},
        {"tom", 117},     {"seashore", 122},    {"bird", 123},      {"helicopter", 125}, {"applause", 126},
        {"gunshot", 127}};
    return lookUp(statement, kPrograms, {0, 127});
}

int drumKeyOf(const Statement& statement) {
    static const Names kKeys{{"kick", 36},      {"rim", 37},        {"snare", 38},     {"clap", 39},
                             {"lowtom", 41},    {"hihat", 42},      {"tom", 45},       {"openhat", 46},
                             {"crash", 49},     {"hightom", 50},    {"ride", 51},      {"tambourine", 54},
                             {"splash", 55},    {"cowbell", 56},    {"vibraslap", 58}, {"bongo", 60},
                             {"conga", 63},     {"timbale", 65},    {"agogo", 67},     {"cabasa", 69},
                             {"maracas", 70},   {"whistle", 71},    {"guiro", 74},     {"claves", 75},
                             {"woodblock", 76}, {"lowblock", 77},   {"cuica", 78},     {"triangle", 81},
                             {"shaker", 82},    {"sleighbell", 83}, {"castanets", 85}};
    // Only a key given as a number is held to this range; a name is returned straight from the
    // table.
    return lookUp(statement, kKeys, {27, 87});
}

}  // namespace brenvale::baker
