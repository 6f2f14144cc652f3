#include "engine/services/internal/PreferenceStore.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"

namespace brenvale {
namespace {

using Json = nlohmann::json;

std::optional<PreferenceStore::Value> valueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number_integer()) return std::nullopt;
    const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                                : std::in_range<int>(json.get<std::int64_t>());
    if (!fits) return std::nullopt;
    return json.get<int>();
}

std::optional<PreferenceStore::Values> parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    PreferenceStore::Values values;
    for (const auto& member : json.items()) {
        std::optional<PreferenceStore::Value> value = valueOf(member.value());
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
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferenceStore::PreferenceStore() : path_(Application::persistentDataFolder() + "/preferences.json") {
    if (!Files::exists(path_)) return;
    if (std::optional<Values> values = parse(Files::read(path_).value_or(""))) {
        values_ = std::move(*values);
    } else {
        setDamagedFileAside();
    }
}

PreferenceStore::~PreferenceStore() {
    guarded(nullptr, [this] { save(); });
}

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
    changed_ = !Files::write(path_, textOf(values_));
    if (changed_) Log::error("Failed to save the preferences to " + path_);
    return !changed_;
}

void PreferenceStore::setDamagedFileAside() const {
    const std::string aside = path_ + ".damaged";
    const bool kept = Files::rename(path_, aside);
    Log::warning("The preferences are damaged, so the defaults are used" + (kept ? "; see " + aside : ""));
}

}  // namespace brenvale
