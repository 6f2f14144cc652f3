/*
 * Keeps the preferences in a map that is read from a JSON file at the start and written back by
 * `save` or at destruction. Loading is all or nothing: a file that does not parse into integers
 * and texts is set aside, and the store starts empty. Changes touch only the map and set a flag,
 * without which `save` writes nothing.
 */
#include "engine/services/internal/PreferenceStore.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/SavedFile.h"

namespace brenvale {
namespace {

using Json = nlohmann::json;

/// The file is one object of plain values, so any list or object inside it is damage. Stopping there keeps a
/// file of brackets from costing memory in proportion to its depth.
constexpr int kLevels = 1;

// Thrown through the parser to leave it at once; `allow_exceptions` covers only the parser's own
// errors.
struct TooDeep {};

Json parseFlat(const std::string& text) {
    const auto stopTooDeep = [](int depth, Json::parse_event_t event, const Json& /*parsed*/) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost bracket opens at depth 0 and passes. In {"a": [1]} the list opens at depth
        // 1 and ends the parse.
        if (opens && depth >= kLevels) throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, stopTooDeep, /*allow_exceptions=*/false);
    } catch (const TooDeep&) {
        // The same value that a syntax error gives, so the caller has one case to test.
        return Json::value_t::discarded;
    }
}

std::optional<PreferenceStore::Value> valueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number_integer()) return std::nullopt;
    // The parser stores numbers without a minus sign as unsigned, so each kind is checked in its
    // own type. 3000000000 is refused here and not wrapped into a negative int.
    const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                                : std::in_range<int>(json.get<std::int64_t>());
    if (!fits) return std::nullopt;
    return json.get<int>();
}

std::optional<PreferenceStore::Values> parse(const std::string& text) {
    const Json json = parseFlat(text);
    if (!json.is_object()) return std::nullopt;
    PreferenceStore::Values values;
    for (const auto& member : json.items()) {
        std::optional<PreferenceStore::Value> value = valueOf(member.value());
        // One unusable value rejects the file, rather than loading the rest and losing that entry
        // at the next save.
        if (!value) return std::nullopt;
        values.emplace(member.key(), std::move(*value));
    }
    return values;
}

std::string textOf(const PreferenceStore::Values& values) {
    Json json = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // With the default handler a text that is not valid UTF-8 would throw; here its bad bytes
    // become replacement characters.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferenceStore::PreferenceStore() : path_(Application::persistentDataFolder() + "/preferences.json") {
    // The preferences are the first thing of the data folder that a start reads.
    Files::removeStaleTemporaries(Application::persistentDataFolder());
    if (!Files::exists(path_)) return;
    if (std::optional<Values> values = parse(Files::read(path_).value_or(""))) {
        values_ = std::move(*values);
    } else {
        SavedFile::setAside(path_);
    }
}

PreferenceStore::~PreferenceStore() {
    // An exception that left a destructor would end the process.
    guarded(nullptr, [this] { save(); });
}

// The pointer stays good until its key is removed; a later `set` of that key changes the value
// behind it.
const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void PreferenceStore::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

bool PreferenceStore::save() {
    if (!changed_) return true;
    // A failed write leaves the flag set, so the next `save` or the destructor tries again.
    changed_ = !SavedFile::write(path_, textOf(values_));
    return !changed_;
}

}  // namespace brenvale
